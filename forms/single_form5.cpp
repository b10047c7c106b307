/*
 * Gives a window a Sair button, a context menu, and the Esc and Enter keys. Esc and the menu item
 * both trigger Sair1, which clicks B_Sair, whose handler closes the window. A derived class that
 * overrides B_SairClick therefore changes what all three do.
 */
#include "forms/single_form5.h"

#include "forms/enter_key_rule.h"
#include "forms/toolbar_icons.h"
#include "messages/exception_handler.h"

namespace korva {

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    B_Sair = Panel_ToolBar->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                      QStringLiteral("Fechar a tela"), toolbarIcon(ToolbarGlyph::Sair));
    connect(B_Sair, &QToolButton::clicked, this, [this] { guarded([this] { B_SairClick(B_Sair); }); });

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QStringLiteral("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    Sair1->setShortcutContext(Qt::WindowShortcut);
    addAction(Sair1); // the shortcut works while the window is active
    connect(Sair1, &QAction::triggered, this, [this] { guarded([this] { Sair1Click(Sair1); }); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3->popup(mapToGlobal(at)); });

    // focusNextChild() is protected in QWidget, so the rule gets it wrapped in a lambda made
    // inside the class.
    enterKeyRule_ = new EnterKeyRule(this, [this] { focusNextChild(); });
}

void TF_Single_Form5::B_SairClick(QObject*) { close(); }

// Clicks the button rather than calling close(), so while B_Sair is disabled Esc does nothing
// either.
void TF_Single_Form5::Sair1Click(QObject*) { B_Sair->click(); }

} // namespace korva
