/*
 * Assembles the report window: it stacks six fixed-size panels, fills them with filters, currency
 * and options, and then wires the lookups, exit checks and tab order to the finished controls. A
 * lookup can be started by its button or by F3 in the field, and both end in the same click
 * handler, run through guarded. Exit checks are kept in exitChecks_ by field, so other code can
 * find the check of a given control. Starting values are not set in the constructor but at the
 * first show, through FormShow.
 */
#include "reports/sales_result/window/report_window.h"

#include "controls/date_edit.h"
#include "controls/numedit.h"
#include "controls/radio_group.h"
#include "data/helpers.h"
#include "messages/exception_handler.h"
#include "reports/sales_result/output/run_layouts.h"
#include "reports/sales_result/window/panel_widgets.h"
#include "reports/sales_result/run/comparison_period.h"
#include "reports/sales_result/run/filter_records.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

namespace korva {

// Starts null; the window's constructor and destructor neither set nor clear it.
TF_RDemonstrativoResultadoVendaFaturamento* F_RDemonstrativoResultadoVendaFaturamento = nullptr;

namespace {

constexpr int kWidth = 682;

// The fixed size keeps the layout from stretching a panel, whose children sit at pixel positions
// and would not follow.
QFrame* panel(QWidget* parent, const QString& name, int height)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFixedSize(kWidth, height);
    return frame;
}

// F3 in an entry control performs its lookup button's click.
class LookupKey : public QObject {
public:
    // Parenting the filter to the control ties their lifetimes, so nobody has to keep or delete
    // the object. The button is only referenced, and must live as long as the control can receive
    // keys.
    LookupKey(QWidget* control, QToolButton* button) : QObject(control), button_(button)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is tested first because the cast to QKeyEvent is valid only for key events.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F3)
            return false;
        // A disabled button is not clicked, yet F3 is still swallowed, so the control never sees
        // the key.
        if (button_->isEnabled())
            button_->click();
        return true;
    }

private:
    QToolButton* button_;
};

} // namespace

TF_RDemonstrativoResultadoVendaFaturamento::TF_RDemonstrativoResultadoVendaFaturamento(QWidget* parent)
    : TF_Print_Form5(parent)
{
    setObjectName(QStringLiteral("F_RDemonstrativoResultadoVendaFaturamento"));
    setWindowTitle(QStringLiteral("Demonstrativo de Resultado de Vendas"));

    Panel_1 = panel(this, QStringLiteral("Panel_1"), 442);
    panel_2 = panel(this, QStringLiteral("panel_2"), 52);
    panel_2B = panel(this, QStringLiteral("panel_2B"), 50);
    Panel_3 = panel(this, QStringLiteral("Panel_3"), 27);
    Panel_4 = panel(this, QStringLiteral("Panel_4"), 40);
    Panel_5 = panel(this, QStringLiteral("Panel_5"), 58);
    // The order of this list is the order of the panels on screen, from top to bottom.
    for (QFrame* p : {Panel_1, panel_2, panel_2B, Panel_3, Panel_4, Panel_5})
        body()->addWidget(p);
    // The window is as tall as its visible panels: the conversion row grows
    // and shrinks it, however often the mode changes.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // A hidden widget takes no room in the layout, so the window opens without the conversion
    // row's 50 pixels.
    panel_2B->hide();

    // The build steps come first because connectLookups, installExitChecks and the tab order all
    // read the control pointers they set.
    buildFilterPanel();
    buildCurrencyPanels();
    buildOptionPanels();
    connectLookups();
    installExitChecks();

    // Each radio group is represented by its first button. The lookup buttons are left out, as
    // they take no focus. A new entry control has to be inserted here at its place, or Tab reaches
    // it out of turn.
    QWidget* order[] = {
        dbeEmpresa,           dbeAgente,        edtMatriz,          dbeCliente,          dbePedido,
        dbeMemoLinhaProdutos, dbeProduto,       dbeAlmoxarifado,    edtRegiaoVendas,     edtCategoriaPedido,
        edtTipoCliente,       cxDataInicial,    cxDataFinal,        dbeTabelaPreco,      ckbQuebraMotivoDevolucao,
        CkBExibiTabelaPreco,  rgMoeda->item(0), edtFiltrarMoeda,    edtConverterPara,    rgConverterPara->item(0),
        edtDataCotacao,       edtValorCotacao,  rdjVendas->item(0), rdgTipoRel->item(0), rgComparar->item(0),
        cxCompararInicial,    cxCompararFinal};
    // Starts at 1 because each call links a control to the one before it: 27 controls give 26
    // links.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

TF_RDemonstrativoResultadoVendaFaturamento::~TF_RDemonstrativoResultadoVendaFaturamento()
{
    // The fields go after this part of the window; the focus leaving them
    // then must not run checks of a window that is no longer here.
    for (const auto& [field, check] : exitChecks_)
        delete check;
    // The entries now point to deleted checks, so they must not stay reachable while the base
    // classes are torn down.
    exitChecks_.clear();
    // QObject would cut this connection only in its own destructor. The child widgets are deleted
    // before that, when this class's members are already gone, so a late signal from the group
    // must not find a receiver here.
    rgMoeda->disconnect(this);
}

// Fills the three panels below the currency area. Like the filter rows, the controls start at 103,
// but each panel has its own coordinates, so y begins again near the top.
void TF_RDemonstrativoResultadoVendaFaturamento::buildOptionPanels()
{
    QLabel* categoria = captionLabel(Panel_3, QStringLiteral("Categoria"), 8, 3);
    rdjVendas = new RadioGroup(
        {QStringLiteral("Somente Vendas"), QStringLiteral("Transferências"), QStringLiteral("Vendas e Transferências")},
        3, Panel_3);
    rdjVendas->setObjectName(QStringLiteral("rdjVendas"));
    rdjVendas->setGeometry(103, 3, 560, kEditHeight);
    categoria->setBuddy(rdjVendas);

    QLabel* opcao = captionLabel(Panel_4, QStringLiteral("Opção"), 8, 9);
    rdgTipoRel = new RadioGroup({QStringLiteral("Analítico"), QStringLiteral("Sintético"),
                                 QStringLiteral("Sintético por Cliente"), QStringLiteral("Somente Resumo")},
                                4, Panel_4);
    rdgTipoRel->setObjectName(QStringLiteral("rdgTipoRel"));
    rdgTipoRel->setGeometry(103, 9, 570, kEditHeight);
    opcao->setBuddy(rdgTipoRel);

    QLabel* comparar = captionLabel(Panel_5, QStringLiteral("Comparar com"), 8, 3);
    // The handler below compares the item's position with Comparacao, so the order of these texts
    // must match the enum's values.
    rgComparar = new RadioGroup({QStringLiteral("Nenhum"), QStringLiteral("Mês anterior"),
                                 QStringLiteral("Ano anterior"), QStringLiteral("Outro período")},
                                4, Panel_5);
    rgComparar->setObjectName(QStringLiteral("rgComparar"));
    rgComparar->setGeometry(103, 3, 570, kEditHeight);
    comparar->setBuddy(rgComparar);
    cxCompararInicial = new DateEdit(Panel_5);
    cxCompararInicial->setObjectName(QStringLiteral("cxCompararInicial"));
    // The second line starts at 3 + 21 + 6 = 30 and ends at 51, inside the panel's 58. The dates
    // use the same offsets as the billing period, so both periods line up.
    cxCompararInicial->setGeometry(103, 3 + kEditHeight + 6, 101, kEditHeight);
    QLabel* ate = captionLabel(Panel_5, QStringLiteral("a"), 103 + 106, 3 + kEditHeight + 6, 10);
    cxCompararFinal = new DateEdit(Panel_5);
    cxCompararFinal->setObjectName(QStringLiteral("cxCompararFinal"));
    cxCompararFinal->setGeometry(103 + 120, 3 + kEditHeight + 6, 101, kEditHeight);
    ate->setBuddy(cxCompararFinal);
    // The typed period counts only on "Outro período".
    const auto typed = [this] {
        const bool outro = rgComparar->itemIndex() == int(Comparacao::OutroPeriodo);
        cxCompararInicial->setEnabled(outro);
        cxCompararFinal->setEnabled(outro);
    };
    connect(rgComparar, &RadioGroup::itemIndexChanged, this, typed);
    // Connecting does not run the handler, so this call sets the enabled state for the initial
    // choice.
    typed();
}

// Ties each lookup button to its handler and each entry control to its button. A new lookup field
// needs a row in both tables, and one in installExitChecks if it is to be checked on leaving.
void TF_RDemonstrativoResultadoVendaFaturamento::connectLookups()
{
    const std::pair<QToolButton*, void (TF_RDemonstrativoResultadoVendaFaturamento::*)()> buttons[] = {
        {B_Empresa, &TF_RDemonstrativoResultadoVendaFaturamento::B_EmpresaClick},
        {B_Agente, &TF_RDemonstrativoResultadoVendaFaturamento::B_AgenteClick},
        {btnMatriz, &TF_RDemonstrativoResultadoVendaFaturamento::btnMatrizClick},
        {B_Cliente, &TF_RDemonstrativoResultadoVendaFaturamento::B_ClienteClick},
        {B_Pedido, &TF_RDemonstrativoResultadoVendaFaturamento::B_PedidoClick},
        {B_Linha, &TF_RDemonstrativoResultadoVendaFaturamento::B_LinhaClick},
        {B_Produto, &TF_RDemonstrativoResultadoVendaFaturamento::B_ProdutoClick},
        {B_Almoxarifado, &TF_RDemonstrativoResultadoVendaFaturamento::B_AlmoxarifadoClick},
        {B_RegiaoVendas, &TF_RDemonstrativoResultadoVendaFaturamento::B_RegiaoVendasClick},
        {b_CategoriaPedido, &TF_RDemonstrativoResultadoVendaFaturamento::b_CategoriaPedidoClick},
        {b_TipoPedido, &TF_RDemonstrativoResultadoVendaFaturamento::b_TipoPedidoClick},
        {Btn_TabelaPreco, &TF_RDemonstrativoResultadoVendaFaturamento::Btn_TabelaPrecoClick},
        {btnFiltrarMoeda, &TF_RDemonstrativoResultadoVendaFaturamento::btnFiltrarMoedaClick},
        {btnConverterPara, &TF_RDemonstrativoResultadoVendaFaturamento::btnConverterParaClick},
    };
    // The lambda copies the handler pointer, because the table is local and gone when a click
    // arrives. Calling through guarded gives the handlers one common path for errors.
    for (const auto& [button, handler] : buttons)
        connect(button, &QToolButton::clicked, this,
                [this, handler] { guarded([this, handler] { (this->*handler)(); }); });

    const std::pair<QWidget*, QToolButton*> keys[] = {
        {dbeEmpresa, B_Empresa},
        {dbeAgente, B_Agente},
        {edtMatriz, btnMatriz},
        {dbeCliente, B_Cliente},
        {dbePedido, B_Pedido},
        {dbeMemoLinhaProdutos, B_Linha},
        {dbeProduto, B_Produto},
        {dbeAlmoxarifado, B_Almoxarifado},
        {edtRegiaoVendas, B_RegiaoVendas},
        {edtCategoriaPedido, b_CategoriaPedido},
        {edtTipoCliente, b_TipoPedido},
        {dbeTabelaPreco, Btn_TabelaPreco},
        {edtFiltrarMoeda, btnFiltrarMoeda},
        {edtConverterPara, btnConverterPara},
    };
    // The object is not stored, since it belongs to its control and goes with it.
    for (const auto& [control, button] : keys)
        new LookupKey(control, button);
}

// Some handler names do not tell their field: NumEdit3Exit checks the agent, NumEdit4Exit the
// client and NumEdit8Exit the product. This table is what decides the pairing.
void TF_RDemonstrativoResultadoVendaFaturamento::installExitChecks()
{
    const std::pair<QWidget*, ExitVerdict (TF_RDemonstrativoResultadoVendaFaturamento::*)()> checks[] = {
        {dbeEmpresa, &TF_RDemonstrativoResultadoVendaFaturamento::dbeEmpresaExit},
        {dbeAgente, &TF_RDemonstrativoResultadoVendaFaturamento::NumEdit3Exit},
        {edtMatriz, &TF_RDemonstrativoResultadoVendaFaturamento::edtMatrizExit},
        {dbeCliente, &TF_RDemonstrativoResultadoVendaFaturamento::NumEdit4Exit},
        {dbePedido, &TF_RDemonstrativoResultadoVendaFaturamento::dbePedidoExit},
        {dbeMemoLinhaProdutos, &TF_RDemonstrativoResultadoVendaFaturamento::dbeMemoLinhaProdutosExit},
        {dbeProduto, &TF_RDemonstrativoResultadoVendaFaturamento::NumEdit8Exit},
        {dbeAlmoxarifado, &TF_RDemonstrativoResultadoVendaFaturamento::dbeAlmoxarifadoExit},
        {edtRegiaoVendas, &TF_RDemonstrativoResultadoVendaFaturamento::edtRegiaoVendasExit},
        {edtCategoriaPedido, &TF_RDemonstrativoResultadoVendaFaturamento::edtCategoriaPedidoExit},
        {edtTipoCliente, &TF_RDemonstrativoResultadoVendaFaturamento::edtTipoClienteExit},
        {dbeTabelaPreco, &TF_RDemonstrativoResultadoVendaFaturamento::dbeTabelaPrecoExit},
        {edtFiltrarMoeda, &TF_RDemonstrativoResultadoVendaFaturamento::edtFiltrarMoedaExit},
        {edtConverterPara, &TF_RDemonstrativoResultadoVendaFaturamento::edtConverterParaExit},
    };
    // The check is kept by field for exitCheckOf and for the destructor, which deletes the checks
    // before the fields go. The lambda returns the handler's verdict to ExitCheck.
    for (const auto& [field, check] : checks)
        exitChecks_[field] = new ExitCheck(field, [this, check] { return (this->*check)(); });
}

ExitCheck* TF_RDemonstrativoResultadoVendaFaturamento::exitCheckOf(QWidget* field) const
{
    // at() throws for a field that has no check, such as the date fields, instead of adding an
    // empty entry.
    return exitChecks_.at(field);
}

const TranslationTable& TF_RDemonstrativoResultadoVendaFaturamento::translations() const
{
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // after the window is closed.
    static const TranslationTable table = [] {
        TranslationTable t;
        t.add(printForm5TranslationRows());
        return t;
    }();
    return table;
}

void TF_RDemonstrativoResultadoVendaFaturamento::showEvent(QShowEvent* event)
{
    TF_Print_Form5::showEvent(event);
    // Qt sends a show event each time the window reappears; the flag keeps later ones from
    // overwriting what the user entered. It is set before FormShow runs, so a nested show event or
    // a failure does not start the defaults again.
    if (!opened_) {
        opened_ = true;
        guarded([this] { FormShow(); });
    }
}

void TF_RDemonstrativoResultadoVendaFaturamento::FormShow()
{
    dbeEmpresa->setPlainText(QString::number(EmpresaAtual().toInt()));
    // Setting the text does not move the focus, so the exit check would not run by itself; it is
    // called directly and its verdict is not used.
    dbeEmpresaExit();
    // Read once for both fields, so the period starts as a single day even if midnight passes in
    // between.
    const QDate hoje = DataHoraServidor().date();
    cxDataInicial->setDate(hoje);
    cxDataFinal->setDate(hoje);
    rgMoeda->setItemIndex(0);
    // Called directly so that the panels match the first choice even if setting the index brought
    // no change.
    rgMoedaPropertiesChange();
    nomenclaturaRegistroExterior = registrationNumberName();
    // productLookup takes "0" to mean no restriction on lines. Appending to an empty box adds no
    // blank line before it.
    dbeMemoLinhaProdutos->appendPlainText(QStringLiteral("0"));
    dbeTabelaPreco->appendPlainText(QStringLiteral("0"));
}

} // namespace korva
