/*
 * Finds a picture for a toolbar action: the desktop theme's icon by name, or a fallback when the
 * theme has none. The fallback is a standard picture of the application's style, except for
 * Imprime, which gets a printer painted here. The QApplication must exist before the first call.
 */
#include "forms/toolbar_icons.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace korva {

namespace {

// A printer: no standard picture of the style shows one.
QIcon printerIcon()
{
    QPixmap picture(16, 16);
    // A new pixmap has undefined contents, so it is cleared before painting.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    // The parts are painted from back to front: the body, which begins at y 5, covers the lower
    // edge of this sheet.
    p.drawRect(4, 1, 8, 5); // paper going in
    p.setBrush(QColor(150, 160, 175));
    p.drawRoundedRect(1, 5, 14, 7, 1.5, 1.5); // body
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 8, 5); // printed sheet
    p.setPen(QColor(0, 0, 128));
    p.drawLine(5, 12, 10, 12);
    p.fillRect(12, 7, 2, 1, QColor(0, 160, 0)); // power light
    return QIcon(picture);
}

} // namespace

QIcon toolbarIcon(ToolbarGlyph glyph)
{
    struct Choice {
        const char* theme;
        QStyle::StandardPixmap fallback;
    };
    // There is no default label, so a compiler that checks enum switches can report a new glyph
    // left without a case. The return after the switch serves values that match no case.
    const auto choice = [](ToolbarGlyph g) -> Choice {
        switch (g) {
        case ToolbarGlyph::Visualiza: return {"document-print-preview", QStyle::SP_FileDialogContentsView};
        case ToolbarGlyph::Imprime: return {"document-print", QStyle::SP_DialogSaveButton};
        case ToolbarGlyph::Exportar: return {"document-export", QStyle::SP_DriveFDIcon};
        case ToolbarGlyph::Envia: return {"mail-send", QStyle::SP_ArrowForward};
        case ToolbarGlyph::Sair: return {"application-exit", QStyle::SP_DialogCloseButton};
        case ToolbarGlyph::Localizar: return {"edit-find", QStyle::SP_FileDialogContentsView};
        case ToolbarGlyph::Detalhe: return {"document-properties", QStyle::SP_FileDialogDetailedView};
        case ToolbarGlyph::Grafico: return {"office-chart-bar", QStyle::SP_FileDialogListView};
        case ToolbarGlyph::Ok: return {"dialog-ok", QStyle::SP_DialogOkButton};
        case ToolbarGlyph::Cancela: return {"dialog-cancel", QStyle::SP_DialogCancelButton};
        case ToolbarGlyph::Tabela: return {"x-office-spreadsheet", QStyle::SP_FileDialogDetailedView};
        }
        return {"", QStyle::SP_CustomBase};
    }(glyph);
    // Made on every call, even when the theme has the icon, because fromTheme() takes a finished
    // icon.
    const QIcon fallback =
        glyph == ToolbarGlyph::Imprime ? printerIcon() : QApplication::style()->standardIcon(choice.fallback);
    return QIcon::fromTheme(QString::fromLatin1(choice.theme), fallback);
}

} // namespace korva
