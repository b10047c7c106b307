#pragma once
// TF_PesquisaGlobal5Report: the lookup of report filters. The search of
// TF_PesquisaGlobal5, an active/inactive filter for statements with an
// active-flag column, and an optional multiple selection returning the codes
// of the ticked rows.

#include "lookup/lookup_dialog.h"
#include "lookup/search_bar.h"

#include <QStringList>

#include <optional>

class QCheckBox;

namespace korva {

class ReportLookupModel;

// The caller's settings; reset to these defaults after every Open.
struct TParametrosPesquisa {
    QString Sql;                          // column aliases are grid titles and search columns
    int ResultField = 1;                  // 1-based; in multiple selection counted after SEL
    int DefaultField = 2;                 // 1-based entry of the column list
    int DefaultOperator = 3;              // 1-based entry of the operator list ("Contendo")
    QString nomeCampoAtivo;               // the active-flag column; empty: found by name
    bool utilizaMultiplasSelecao = false; // multiple selection: SEL must be the first column
};

class TF_PesquisaGlobal5Report : public LookupDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    // Shows the rows of parametrosPesquisa.Sql. On OK: single selection, the
    // value of field ResultField of the current row (empty text for an empty
    // grid); multiple selection, that of the only row, else those of the
    // ticked rows in row order. Nothing on cancel, and nothing (no message)
    // when the statement cannot be opened. The parameters are reset.
    std::optional<QStringList> Open();

    SearchBar* Panel1;
    QFrame* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    QTableView* cxGrid1;
    QFrame* pnlMultiplasSelecao;
    QToolButton* B_Localiza;
    QToolButton* B_Tabela; // always hidden
    QToolButton* b_SelecionarTodos;
    QToolButton* b_DesmarcarTodos;
    QToolButton* b_InverterSelecao;

    // The search; a list of one row confirms it. Throws DatabaseError.
    void B_LocalizaClick(QObject* sender);
    void b_SelecionarTodosClick(QObject* sender);
    void b_DesmarcarTodosClick(QObject* sender);
    void b_InverterSelecaoClick(QObject* sender);

    // The ticks of the rows (multiple selection), in row order.
    bool isTicked(int row) const;

protected:
    void search() override;
    void searchFromBox() override;
    void gridDoubleClicked() override;
    void showEvent(QShowEvent* event) override;
    void afterOpen() override;

private:
    void prepare();
    QStringList collectResult();
    // Lists the rows of the search, the first current when there are two or
    // more; false when neither "Ativos" nor "Inativos" is ticked (the user is
    // told, the rows stay).
    bool listRows();
    void fitColumns();
    void resetParameters();

    ReportLookupModel* model_;
    int selectionField_ = -1;
    int activeField_ = -1;
    bool columnsPrepared_ = false;
    bool multipleSelection_ = false;
    QString activeFieldName_; // the active-flag field as the statement names it; empty: no filter
    bool searchMode_ = false;
};

// Created at load, released by LibExit.
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

} // namespace korva
