#pragma once
// The invoice items behind a total line of the preview: one row each, with
// the sign the line gives it (returns a net line deducts are negative),
// sortable by any column, exportable as the query grids are; under them a
// line with their sum against the figures the line prints, "equal" or the
// difference. Esc or Sair closes it.

#include "reports/sales_result/window/drill_items_model.h"

#include <QDialog>

class QLabel;
class QSortFilterProxyModel;
class QTableView;
class QToolButton;

namespace korva {

class TF_ItensDoTotal : public QDialog {
    Q_OBJECT
public:
    TF_ItensDoTotal(const DrillDown& drill, QWidget* parent = nullptr);

    // The columns: the texts of drillTextHeadings(), then the amounts of
    // drillAmountHeadings().
    static int amountColumn(Amount amount) { return DrillItemsModel::amountColumn(amount); }

    // Asks the file's name, then writes the rows as the grid shows them.
    void B_ExportarClick();
    // Writes the rows, in the grid's order, to `caminho`.
    void exportar(const QString& caminho);

    QLabel* lblLinha;
    QTableView* gridItens;
    QLabel* lblConferencia;
    QToolButton* B_Exportar;
    QToolButton* B_Sair;

    DrillItemsModel* itens() const { return model_; }
    QSortFilterProxyModel* ordem() const { return sorted_; }

private:
    void fill(const DrillDown& drill);

    // Columns fitted to their texts up to this many rows (measuring reads every row).
    static constexpr std::size_t kFittedRows = 2000;

    DrillItemsModel* model_;
    QSortFilterProxyModel* sorted_;
};

} // namespace korva
