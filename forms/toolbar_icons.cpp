#include "forms/toolbar_icons.h"

#include <QApplication>
#include <QStyle>

namespace korva {

QIcon toolbarIcon(ToolbarGlyph glyph)
{
    struct Choice {
        const char* theme;
        QStyle::StandardPixmap fallback;
    };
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
    const QIcon fallback = QApplication::style()->standardIcon(choice.fallback);
    return QIcon::fromTheme(QString::fromLatin1(choice.theme), fallback);
}

} // namespace korva
