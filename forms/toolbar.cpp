/*
 * Builds the toolbar from stacked strips of fixed height and fills the middle one with buttons and
 * dividers. The constructor ends that row with a stretch, and addButton and addDivider insert just
 * before it, so widgets stand from the left in the order of the calls. layoutToolbarWindow then
 * places a toolbar above an empty client area.
 */
#include "forms/toolbar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korva {

Toolbar::Toolbar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_ToolBar"));
    // The strips below must add up to this height: 5 + 29 + 3 = 37.
    setFixedHeight(37);
    // Without this a child widget does not paint its own Window colour, and the white would not
    // show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* spacer = new QWidget(this);
    spacer->setObjectName(QStringLiteral("Panel_TopToolBar"));
    spacer->setFixedHeight(5);
    column->addWidget(spacer);

    row_ = new QWidget(this);
    row_->setObjectName(QStringLiteral("ToolBar1"));
    row_->setFixedHeight(29);
    auto* buttons = new QHBoxLayout(row_);
    buttons->setContentsMargins(2, 0, 2, 0);
    buttons->setSpacing(0);
    buttons->addStretch(1);
    column->addWidget(row_);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Bevel_Panel"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(3);
    column->addWidget(line);
}

QToolButton* Toolbar::addButton(const QString& objectName, const QString& caption, const QString& hint,
                                const QIcon& icon)
{
    auto* button = new QToolButton(row_);
    button->setObjectName(objectName);
    button->setText(caption);
    button->setToolTip(hint);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus); // like speed buttons: clicking keeps the field's focus
    button->setMinimumSize(65, 26);
    QFont f = button->font();
    f.setBold(true);
    button->setFont(f);
    QPalette p = button->palette();
    p.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    button->setPalette(p);
    // The cast holds because the constructor gave row_ a QHBoxLayout. With two buttons and the
    // stretch count() is 3, so the new button goes in at index 2, after both.
    auto* layout = static_cast<QHBoxLayout*>(row_->layout());
    layout->insertWidget(layout->count() - 1, button);
    return button;
}

void Toolbar::addDivider(const QString& objectName)
{
    auto* divider = new QFrame(row_);
    divider->setObjectName(objectName);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setFixedWidth(8);
    auto* layout = static_cast<QHBoxLayout*>(row_->layout());
    layout->insertWidget(layout->count() - 1, divider);
}

// The window must not have a layout yet, since Qt refuses a second one. The window becomes the
// parent of the toolbar and of the client area.
QVBoxLayout* layoutToolbarWindow(QWidget* window, Toolbar* toolbar)
{
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(toolbar);
    auto* area = new QWidget(window);
    area->setObjectName(QStringLiteral("ClientArea"));
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* body = new QVBoxLayout(area);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    outer->addWidget(area, 1);
    return body;
}

} // namespace korva
