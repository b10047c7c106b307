/*
 * Creates the single widgets that the panel builders place by pixel position. Each function
 * parents its widget to the panel passed in, which then owns it, and returns the pointer so the
 * caller can store it or set a buddy. The parent must not be null for lookupButton, which asks it
 * for the style.
 */
#include "reports/sales_result/window/panel_widgets.h"

#include "controls/numedit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace korva {

QLabel* captionLabel(QWidget* parent, const QString& text, int x, int y, int width, bool alignRight)
{
    auto* label = new QLabel(text, parent);
    // The entry controls start at fixed places; a caption that is wider in
    // this desktop's font than in the one the window was drawn for is set
    // a little smaller rather than cut.
    QFont font = label->font();
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed > width && font.pointSizeF() > 0) {
        // A 9 point caption needing 120 pixels in a width of 97 becomes 9 * 97 / 120 = 7.3 points.
        // Below 6.5 it shrinks no further and may still be cut. A font sized in pixels reports -1
        // points and is left alone.
        font.setPointSizeF(std::max(6.5, font.pointSizeF() * width / needed));
        label->setFont(font);
    }
    label->setGeometry(x, y, width, kEditHeight);
    label->setAlignment((alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return label;
}

TNumEdit* codeEdit(QWidget* parent, const QString& name, int x, int y, int width, int decimals)
{
    auto* edit = new TNumEdit(parent);
    edit->setObjectName(name);
    edit->setDecimals(decimals);
    edit->setShowSeparator(true);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setGeometry(x, y, width, kEditHeight);
    return edit;
}

QToolButton* lookupButton(QWidget* parent, const QString& name, int x, int y)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    // A click leaves the focus in the entry control, so using the button does not count as leaving
    // the field.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    button->setToolTip(QStringLiteral("Pesquisar (F3)"));
    button->setGeometry(x, y, 22, 21);
    return button;
}

QLabel* nameLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int width)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(palette);
    label->setGeometry(x, y, width, kEditHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QPlainTextEdit* listBox(QWidget* parent, const QString& name, int x, int y, int width, int height)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Without this, Tab would insert a tab character into the code list instead of moving to the
    // next field.
    box->setTabChangesFocus(true);
    box->setGeometry(x, y, width, height);
    return box;
}

} // namespace korva
