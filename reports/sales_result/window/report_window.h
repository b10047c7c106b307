#pragma once
// The window "Demonstrativo de Resultado de Vendas": the filter panel, the
// currency rows, the statement's two option groups, and the run behind
// "&Visualiza" and "&Imprime" with its layouts in the preview or on paper.

#include "forms/exit_check.h"
#include "forms/print_form5.h"
#include "reports/sales_result/layouts/statement_print.h"
#include "reports/sales_result/run/statement_run.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;

namespace korva {

class DateEdit;
class ExitCheck;
class RadioGroup;
class RunLayouts;
class StatementLayout;
class TNumEdit;
struct LookupStatement;

namespace report {
class Report;
}

class TF_RDemonstrativoResultadoVendaFaturamento : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_RDemonstrativoResultadoVendaFaturamento(QWidget* parent = nullptr);
    ~TF_RDemonstrativoResultadoVendaFaturamento() override;

    const TranslationTable& translations() const override;

    // Panels, top to bottom under the toolbar.
    QFrame* Panel_1;  // the filter rows
    QFrame* panel_2;  // currency filter
    QFrame* panel_2B; // currency conversion, shown in conversion mode only
    QFrame* Panel_3;  // "Categoria"
    QFrame* Panel_4;  // "Opção"
    QFrame* Panel_5;  // "Comparar com"

    // Filter rows, in tab order: entry control, lookup button, name label.
    QPlainTextEdit* dbeEmpresa;
    QToolButton* B_Empresa;
    QLabel* lblEmpresa;
    TNumEdit* dbeAgente;
    QToolButton* B_Agente;
    QLabel* lblAgente;
    TNumEdit* edtMatriz;
    QToolButton* btnMatriz;
    QLabel* txtMatriz;
    TNumEdit* dbeCliente;
    QToolButton* B_Cliente;
    QLabel* lblCliente;
    TNumEdit* dbePedido;
    QToolButton* B_Pedido;
    QLabel* Label13;
    QPlainTextEdit* dbeMemoLinhaProdutos;
    QToolButton* B_Linha;
    QLabel* lblLinha;
    TNumEdit* dbeProduto;
    QToolButton* B_Produto;
    QLabel* lblProduto;
    TNumEdit* dbeAlmoxarifado;
    QToolButton* B_Almoxarifado;
    QLabel* lblAlmoxarifado;
    TNumEdit* edtRegiaoVendas;
    QToolButton* B_RegiaoVendas;
    QLabel* lblRegiaoVendas;
    TNumEdit* edtCategoriaPedido;
    QToolButton* b_CategoriaPedido;
    QLabel* lblCategoriaPedido;
    TNumEdit* edtTipoCliente;
    QToolButton* b_TipoPedido;
    QLabel* lblTipoCliente;
    DateEdit* cxDataInicial;
    DateEdit* cxDataFinal;
    QPlainTextEdit* dbeTabelaPreco;
    QToolButton* Btn_TabelaPreco;
    QLabel* Lbl_TabelaPreco;
    QCheckBox* ckbQuebraMotivoDevolucao;
    QCheckBox* CkBExibiTabelaPreco;

    // Currency rows.
    RadioGroup* rgMoeda;
    TNumEdit* edtFiltrarMoeda;
    QToolButton* btnFiltrarMoeda;
    QLabel* txtFiltrarMoeda;
    TNumEdit* edtConverterPara;
    QToolButton* btnConverterPara;
    QLabel* txtConverterPara;
    RadioGroup* rgConverterPara;
    DateEdit* edtDataCotacao;
    TNumEdit* edtValorCotacao;

    // Options.
    RadioGroup* rdjVendas;
    RadioGroup* rdgTipoRel;
    RadioGroup* rgComparar;      // none, the month before, a year before, another period
    DateEdit* cxCompararInicial; // the other period, typed; enabled on "Outro período" only
    DateEdit* cxCompararFinal;

    // Filter state beside the controls.
    QString nomenclaturaRegistroExterior; // the registration number's name ("CNPJ")
    QString cnpjMatriz;                   // the chosen head office's; empty: none
    QString vLinhaProdutos;               // listed product lines, "10, 20"
    double vSequencialTipoCliente = 0;    // the typed customer type's sequence

    // What the last run left: filters, flags and captions (EmpresasCabecalho,
    // Empresa, ...), and what to print when it found rows.
    const RunState& lastRun() const { return run_; }
    // The report queries the runs open; they stay open between runs.
    StatementQueries& queries() { return queries_; }
    // The statement's layouts, made on first use and kept for later runs.
    RunLayouts& layouts();

    // The window's filters as the run reads them.
    StatementRequest readFilters() const;

    // Opening: the current company, today's period, the national currency.
    void FormShow();
    // The currency mode changed (and once at opening, with index 0).
    void rgMoedaPropertiesChange();

protected:
    void B_VisualizaClick(QObject* sender) override;
    void B_ImprimeClick(QObject* sender) override;
    void showEvent(QShowEvent* event) override;

private:
    // Window building, one part each.
    void buildFilterPanel();
    void buildCurrencyPanels();
    void buildOptionPanels();
    void connectLookups();
    void installExitChecks();

    // Lookup handlers (buttons and F3).
    void B_EmpresaClick();
    void B_AgenteClick();
    void btnMatrizClick();
    void B_ClienteClick();
    void B_PedidoClick();
    void B_LinhaClick();
    void B_ProdutoClick();
    void B_AlmoxarifadoClick();
    void B_RegiaoVendasClick();
    void b_CategoriaPedidoClick();
    void b_TipoPedidoClick();
    void Btn_TabelaPrecoClick();
    void btnFiltrarMoedaClick();
    void btnConverterParaClick();

    // Exit checks; Stay keeps the focus in the field.
    ExitVerdict dbeEmpresaExit();
    ExitVerdict NumEdit3Exit();
    ExitVerdict edtMatrizExit();
    ExitVerdict NumEdit4Exit();
    ExitVerdict dbePedidoExit();
    ExitVerdict NumEdit8Exit();
    ExitVerdict dbeAlmoxarifadoExit();
    ExitVerdict edtRegiaoVendasExit();
    ExitVerdict edtCategoriaPedidoExit();
    ExitVerdict edtTipoClienteExit();
    ExitVerdict dbeMemoLinhaProdutosExit();
    ExitVerdict dbeTabelaPrecoExit();
    ExitVerdict edtFiltrarMoedaExit();
    ExitVerdict edtConverterParaExit();

    // The lookup steps every code field shares: focus the field (false when
    // the field that had the focus refused to let it go), pick, fill in, and
    // run the field's exit check.
    bool focusField(QWidget* field);
    // onPick runs once a record is picked, before the field is filled.
    void lookupCode(TNumEdit* edit, const LookupStatement& statement, const std::function<void()>& onPick = {});
    void lookupIntoList(QPlainTextEdit* box, int key, const LookupStatement& statement);
    void afterPick(QWidget* field);
    ExitCheck* exitCheckOf(QWidget* field) const;

    void setCurrencyEditActive(TNumEdit* edit, QToolButton* button, bool active);
    void showNotice(const RunNotice& notice);

    // The run's printing end: captions and the currency column into every
    // layout, then the chosen one to the printer (sender B_Imprime) or the
    // preview.
    void printOrPreview(QObject* sender);
    HeaderTexts headerTexts() const;
    void preview(StatementLayout& layout);
    void exportSheet(QWidget* over, StatementLayout& layout);
    void print(report::Report& layout);

    StatementQueries queries_;
    RunState run_;
    StatementPrint print_; // what the layouts read while they print
    std::unique_ptr<RunLayouts> layouts_;
    std::map<QWidget*, ExitCheck*> exitChecks_;
    bool opened_ = false;
};

// The last window made by the module's entry point.
extern TF_RDemonstrativoResultadoVendaFaturamento* F_RDemonstrativoResultadoVendaFaturamento;

} // namespace korva
