/*
 * Lists the items behind one total in a sortable grid and exports them to a spreadsheet. The
 * constructor builds the widgets and calls fill, which turns each DrillItem into a row of the
 * source model. Each cell carries a display text and a separate value under kValueRole. The proxy
 * sorts by that value and the export reads it through the same proxy, so the sheet follows the
 * order on screen.
 */
#include "reports/sales_result/drill_down_window.h"

#include "export/report_export.h"
#include "numbers/display_format.h"
#include "numbers/number_symbols.h"
#include "reports/sales_result/layouts/layout_formats.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

namespace {

// Column positions of the text cells; fill appends them in this order, and kTextCount is where the
// amounts begin.
enum Text { Origem, Nota, Serie, Data, Cliente, Produto, kTextCount };

// Quantities print whole, weights, freight and commission with three
// decimals, the rest with two, as on the statement's lines.
const DisplayFormat& formatOf(Amount amount)
{
    // Built once on first use and returned by reference, since every amount cell asks for one.
    static const DisplayFormat whole{QString(formats::kWhole)};
    static const DisplayFormat three{QString(formats::kThree)};
    static const DisplayFormat two{QString(formats::kTwo)};
    switch (amount) {
    case Amount::Quantidade: return whole;
    case Amount::Peso:
    case Amount::Frete:
    case Amount::Comissao: return three;
    default: return two;
    }
}

QString shown(const Decimal& value, Amount amount) { return formatOf(amount).formatNumber(value, NumberSymbols::of()); }

// A cell that shows its text and sorts (and exports) by its value.
QStandardItem* cell(const QString& text, const QVariant& value, Qt::Alignment align = Qt::AlignLeft)
{
    // Has no owner until fill hands the row to the model.
    auto* item = new QStandardItem(text);
    item->setData(value, TF_ItensDoTotal::kValueRole);
    item->setTextAlignment(align | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

// The parent owns the button; the object name lets it be found from outside.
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

// The six text columns come first, so the amount with value 0 is in column 6.
int TF_ItensDoTotal::amountColumn(Amount amount) { return kTextCount + int(amount); }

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

    model_ = new QStandardItemModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    // Sorting by the display text would put 10,00 before 9,00 and order dates by their day.
    sorted_->setSortRole(kValueRole);
    gridItens = new QTableView(this);
    gridItens->setObjectName(QStringLiteral("gridItens"));
    gridItens->setModel(sorted_);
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
    // Headings are joined in the order the cells are appended below, texts and then amounts; a
    // column added to one side needs the other too.
    QStringList headings = drillTextHeadings();
    headings += drillAmountHeadings();
    model_->setHorizontalHeaderLabels(headings);
    for (const DrillItem& item : drill.items) {
        QList<QStandardItem*> row;
        row << cell(item.origem, item.origem);
        bool number = false;
        // A note number that parses is stored as a number, so 9 sorts before 10; other text, such
        // as 12A, stays text.
        const qlonglong nota = item.nota.toLongLong(&number);
        row << cell(item.nota, number ? QVariant(nota) : QVariant(item.nota), Qt::AlignRight);
        row << cell(item.serie, item.serie);
        // An invalid date gives an empty cell with an empty string as its value.
        row << cell(item.data.isValid() ? item.data.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                    item.data.isValid() ? QVariant(item.data) : QVariant(QString()));
        row << cell(item.cliente, item.cliente);
        row << cell(item.produto, item.produto);
        for (int a = 0; a < kAmountCount; ++a) {
            // Amounts are stored apart from their sign: 150 with sign -1 shows, sorts and exports
            // as -150.
            const Decimal value = item.sign < 0 ? -item.amounts[std::size_t(a)] : item.amounts[std::size_t(a)];
            // The spreadsheet's number is made from the decimal's own text.
            row << cell(shown(value, Amount(a)), value.toString().toDouble(), Qt::AlignRight);
        }
        model_->appendRow(row);
    }
    // Needs the rows in place, as the widths come from their contents.
    gridItens->resizeColumnsToContents();
    lblConferencia->setText(korva::conferencia(drill));
}

void TF_ItensDoTotal::B_ExportarClick()
{
    QFileDialog dialog(this, QStringLiteral("Exportar"), QString(), QStringLiteral("Planilha (*.xlsx)"));
    dialog.setObjectName(QStringLiteral("SaveDialogItens"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added to a name typed without an extension.
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    // Cancelling the dialog leaves everything as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    exportar(dialog.selectedFiles().constFirst());
}

// Takes a path and asks nothing, so an export can run without the dialog.
void TF_ItensDoTotal::exportar(const QString& caminho) { exportar_excel2(*sorted_, caminho, kValueRole); }

} // namespace korva
