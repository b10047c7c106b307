/*
 * Builds the report window's toolbar and controls how its actions start. A click on Visualiza or
 * Imprime goes to a runner, which first leaves the focused field, then calls the descendant's
 * handler or, without one, the virtual click method. BotaoClicado and leaveCancelled_ are shared
 * between the runner, the exit checks and the handlers. Translation, fixed size and placement wait
 * for showEvent(), when the descendant's constructor has finished.
 */
#include "forms/print_form5.h"

#include "forms/enter_key_rule.h"
#include "forms/leave_field.h"
#include "forms/toolbar_icons.h"
#include "forms/window_font.h"
#include "forms/window_placement.h"
#include "messages/exception_handler.h"
#include "preview/preview_window.h"

#include "data_module/data_module.h"

#include <QKeyEvent>
#include <QPointer>

#include <memory>

namespace korva {

const std::vector<TranslationRow>& printForm5TranslationRows()
{
    // Built on the first call and kept for the whole run, so descendants can add the rows to their
    // own tables at any time and the reference stays valid.
    static const std::vector<TranslationRow> rows{
        {QStringLiteral("B_Visualiza"), QStringLiteral("Caption"), QStringLiteral("&Visualiza"), QStringLiteral("&Ver"),
         QStringLiteral("&View")},
        {QStringLiteral("B_Imprime"), QStringLiteral("Caption"), QStringLiteral("&Imprime"), QStringLiteral("&Imprime"),
         QStringLiteral("&Print")},
        {QStringLiteral("B_Envia"), QStringLiteral("Caption"), QStringLiteral("&Envia"), QStringLiteral("&Envia"),
         QStringLiteral("&Send")},
        {QStringLiteral("B_Sair"), QStringLiteral("Caption"), QStringLiteral("&Sair"), QStringLiteral("&Salir"),
         QStringLiteral("E&xit")},
        {QStringLiteral("B_Visualiza"), QStringLiteral("Hint"), QStringLiteral("Exibir o relatório em vídeo"),
         QStringLiteral("Vea el informe en video"), QStringLiteral("View the report on video")},
        {QStringLiteral("B_Imprime"), QStringLiteral("Hint"), QStringLiteral("Imprimir o relatório"),
         QStringLiteral("Imprimir el informe"), QStringLiteral("Print the report")},
        {QStringLiteral("B_Envia"), QStringLiteral("Hint"), QStringLiteral("Enviar E-mail"),
         QStringLiteral("Enviar correo"), QStringLiteral("Send E-mail")},
        {QStringLiteral("B_Sair"), QStringLiteral("Hint"), QStringLiteral("Fechar a janela"),
         QStringLiteral("Cierre la ventana"), QStringLiteral("Close the window")},
    };
    return rows;
}

const TranslationTable& TF_Print_Form5::translations() const
{
    // One table serves all windows of this class. The row without a component name holds the
    // window title.
    static const TranslationTable table = [] {
        TranslationTable t;
        t.add({QString(), QStringLiteral("Caption"), QStringLiteral("Relatorio"), QStringLiteral("Reporte"),
               QStringLiteral("Report")});
        t.add(printForm5TranslationRows());
        return t;
    }();
    return table;
}

void TF_Print_Form5::showEvent(QShowEvent* event)
{
    // translations() is virtual, so it is called here and not in the constructor, where a
    // descendant's override would not be reached. The flag is set only once the data module
    // exists; a window shown before that tries again at its next show.
    if (!followsLanguage_ && DataModule_Library) {
        followsLanguage_ = true;
        translations().follow(this, DataModule_Library->siLangDispatcher_Main);
    }
    // A fixed single border: the window keeps the size its descendant gave it.
    if (minimumSize() != maximumSize())
        setFixedSize(size());
    // Comes after the size is fixed, and only for the first show: a window shown again stays where
    // the user left it.
    if (!placed_ && !testAttribute(Qt::WA_Moved))
        centreOnScreen(*this);
    placed_ = true;
    QDialog::showEvent(event);
}

void TF_Print_Form5::keyPressEvent(QKeyEvent* event)
{
    // Report windows close with Sair only, never with Esc.
    if (event->key() == Qt::Key_Escape) {
        // QDialog answers Escape with reject(), so the key is taken here and not passed to the
        // base.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

TF_Print_Form5::TF_Print_Form5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    setWindowTitle(QStringLiteral("Relatorio"));
    setFont(windowFont());
    // setWindowFlags() replaces the whole set, so each wanted part of the frame is named; minimize
    // and maximize buttons are left out.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);

    Panel_ToolBar = new Toolbar(this);
    B_Visualiza =
        Panel_ToolBar->addButton(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                 QStringLiteral("Exibir o relatório em vídeo"), toolbarIcon(ToolbarGlyph::Visualiza));
    B_Imprime = Panel_ToolBar->addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                         QStringLiteral("Imprimir o relatório"), toolbarIcon(ToolbarGlyph::Imprime));
    B_Exportar = Panel_ToolBar->addButton(QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"),
                                          QStringLiteral("Exportar"), toolbarIcon(ToolbarGlyph::Exportar));
    B_Envia = Panel_ToolBar->addButton(QStringLiteral("B_Envia"), QStringLiteral("&Envia"),
                                       QStringLiteral("Enviar E-mail"), toolbarIcon(ToolbarGlyph::Envia));
    B_Sair = Panel_ToolBar->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                      QStringLiteral("Fechar a janela"), toolbarIcon(ToolbarGlyph::Sair));
    Panel_ToolBar->addDivider(QStringLiteral("ToolButton1"));
    // Neither hidden button is connected here; a descendant that shows one must also connect it.
    B_Exportar->hide();
    B_Envia->hide();
    body_ = layoutToolbarWindow(this, Panel_ToolBar);

    // The two report buttons need no guarded() here because runGuarded() wraps the handler itself.
    // Sair bypasses the runner.
    connect(B_Visualiza, &QToolButton::clicked, this, [this] { ExecutaVisualizaFilho(B_Visualiza); });
    connect(B_Imprime, &QToolButton::clicked, this, [this] { ExecutaImprimeFilho(B_Imprime); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { guarded([this] { B_SairClick(B_Sair); }); });

    // The rule is a child object of this window and is deleted with it.
    enterKeyRule_ = new EnterKeyRule(this, [this] { focusNextChild(); });
}

TF_Print_Form5::~TF_Print_Form5() = default;

// Empty on purpose of dispatch: with neither an Evento handler nor an override, the button does
// nothing.
void TF_Print_Form5::B_VisualizaClick(QObject*) {}
void TF_Print_Form5::B_ImprimeClick(QObject*) {}
void TF_Print_Form5::B_SairClick(QObject*) { close(); }

void TF_Print_Form5::ExecutaVisualizaFilho(QObject* sender) { runGuarded(EventoVisualizaFilho, false, sender); }

void TF_Print_Form5::ExecutaImprimeFilho(QObject* sender) { runGuarded(EventoImprimeFilho, true, sender); }

// `imprime` only picks the virtual method used when `handler` is empty.
void TF_Print_Form5::runGuarded(const std::function<void(QObject*)>& handler, bool imprime, QObject* sender)
{
    // Must be cleared before the field is left: the exit check runs inside leaveFocusedField() and
    // may call cancelLeave(), while a mark from an earlier focus change must not block this start.
    leaveCancelled_ = false;
    // BotaoClicado is read last, so a report started during the exit check is noticed too. A
    // second click during a running report returns here and leaves the flag to the first runner.
    if (!leaveFocusedField(this) || leaveCancelled_ || BotaoClicado)
        return;
    const QPointer<TF_Print_Form5> self(this);
    const std::function<void(QObject*)> run = handler; // the handler may replace itself
    // The reset below relies on guarded() returning even when the handler throws.
    BotaoClicado = true;
    guarded([&] {
        if (run)
            run(sender);
        else if (imprime)
            B_ImprimeClick(sender);
        else
            B_VisualizaClick(sender);
    });
    if (self) // a handler may have destroyed the window
        BotaoClicado = false;
}

void TF_Print_Form5::Preview(QObject*, report::Report& report)
{
    // The window is both parent and holder of the pointer; deleting the preview first takes it off
    // the parent's child list, so it is not deleted twice.
    const std::unique_ptr<TF_Preview> preview = std::make_unique<TF_Preview>(this);
    preview->Execute(report);
}

} // namespace korva
