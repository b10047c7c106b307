/*
 * Shows the items behind a total line in a sortable grid and exports them to a spreadsheet. Rows
 * pass from the drill's items to DrillItemsModel, then through a sorting proxy to the grid; the
 * export reads the same proxy, so the file follows the order on screen. The constructor builds
 * every widget before calling fill, which needs the labels and a grid that already has its model.
 */
#include "reports/sales_result/window/drill_down_window.h"

#include "export/report_export.h"
#include "reports/sales_result/window/drill_items_model.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

namespace {

QToolButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

// The model receives its own copy of the items, so the drill need not outlive the dialog.
TF_ItensDoTotal::TF_ItensDoTotal(const DrillDown& drill, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TF_ItensDoTotal"));
    setWindowTitle(QStringLiteral("Itens do Total"));
    resize(1100, 500);
    auto* column = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    B_Sair = button(this, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    B_Exportar = button(this, QStringLiteral("B_Exportar"), QStringLiteral("&Exportar"),
                        QStringLiteral("Exportar os itens para uma planilha"));
    bar->addWidget(B_Sair);
    bar->addWidget(B_Exportar);
    lblLinha = new QLabel(this);
    lblLinha->setObjectName(QStringLiteral("lblLinha"));
    QFont bold = lblLinha->font();
    bold.setBold(true);
    lblLinha->setFont(bold);
    bar->addWidget(lblLinha, 1);
    column->addLayout(bar);

    model_ = new DrillItemsModel(drill.items, this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    // Sorting compares values, not shown text: as texts "10" would come before "9", and dates in
    // day-first form would sort by day.
    sorted_->setSortRole(DrillItemsModel::kValueRole);
    gridItens = new QTableView(this);
    gridItens->setObjectName(QStringLiteral("gridItens"));
    gridItens->setModel(sorted_);
    // Enabling this sorts at once by the header's current sort column, so the proxy must already
    // be in place.
    gridItens->setSortingEnabled(true);
    gridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridItens->verticalHeader()->hide();
    column->addWidget(gridItens, 1);

    lblConferencia = new QLabel(this);
    lblConferencia->setObjectName(QStringLiteral("lblConferencia"));
    lblConferencia->setFont(bold);
    lblConferencia->setWordWrap(true);
    column->addWidget(lblConferencia);

    fill(drill);
    connect(B_Sair, &QToolButton::clicked, this, &QDialog::close);
    connect(B_Exportar, &QToolButton::clicked, this, [this] { B_ExportarClick(); });
}

void TF_ItensDoTotal::fill(const DrillDown& drill)
{
    lblLinha->setText(drill.caption);
    // 2000 rows are still fitted; from 2001 on the columns keep their default widths, which keeps
    // opening a large total quick.
    if (drill.items.size() <= kFittedRows)
        gridItens->resizeColumnsToContents();
    // Worked out from the drill itself, not from the grid, so sorting does not affect it.
    lblConferencia->setText(conferencia(drill));
}

void TF_ItensDoTotal::B_ExportarClick()
{
    QFileDialog dialog(this, QStringLiteral("Exportar"), QString(), QStringLiteral("Planilha (*.xlsx)"));
    dialog.setObjectName(QStringLiteral("SaveDialogItens"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets one: "itens" is saved as "itens.xlsx".
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    // Cancelling writes nothing. The empty check protects constFirst, which needs at least one
    // element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    exportar(dialog.selectedFiles().constFirst());
}

void TF_ItensDoTotal::exportar(const QString& caminho)
{
    // Passing kValueRole hands over numbers and dates instead of their formatted texts, so the
    // cells can be calculated with.
    exportar_excel2(*sorted_, caminho, DrillItemsModel::kValueRole);
}

} // namespace korva
