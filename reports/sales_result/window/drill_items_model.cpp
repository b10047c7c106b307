/*
 * Serves drill items to a grid as a flat, read-only table: six text columns followed by one column
 * per amount. Each cell has two faces, a formatted text for display and a typed value under
 * kValueRole for sorting and export, both computed on request from the stored items. Amounts take
 * the item's sign in signedAmount, so the two faces cannot disagree on it.
 */
#include "reports/sales_result/window/drill_items_model.h"

#include "numbers/display_format.h"
#include "numbers/number_symbols.h"
#include "reports/sales_result/layouts/layout_formats.h"

namespace korva {

namespace {

// The order is the column order and must match drillTextHeadings(), since column numbers are cast
// straight to these values.
enum Text { Origem, Nota, Serie, Data, Cliente, Produto };

// Quantities print whole, weights, freight and commission with three
// decimals, the rest with two, as on the statement's lines.
const DisplayFormat& formatOf(Amount amount)
{
    // Built once and returned by reference, because this runs for each amount cell drawn.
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

QVariant textValue(const DrillItem& item, int column)
{
    switch (Text(column)) {
    case Origem: return item.origem;
    case Nota: {
        bool number = false;
        const qlonglong nota = item.nota.toLongLong(&number);
        // A numeric invoice becomes a number, so 9 sorts before 10; one such as "12A" stays text.
        return number ? QVariant(nota) : QVariant(item.nota);
    }
    case Serie: return item.serie;
    case Data: return item.data.isValid() ? QVariant(item.data) : QVariant(QString());
    case Cliente: return item.cliente;
    case Produto: return item.produto;
    }
    return {};
}

QString textShown(const DrillItem& item, int column)
{
    if (Text(column) == Data)
        return item.data.isValid() ? item.data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    // Shows the stored text, keeping leading zeros: "00123" is displayed as such while its value
    // is 123.
    if (Text(column) == Nota)
        return item.nota;
    return textValue(item, column).toString();
}

} // namespace

DrillItemsModel::DrillItemsModel(std::vector<DrillItem> items, QObject* parent)
    : QAbstractTableModel(parent), items_(std::move(items))
{
}

// A valid parent means a child of a cell, and a flat table has none, hence 0 here and in
// columnCount.
int DrillItemsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(items_.size()); }

int DrillItemsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kTextColumns + kAmountCount;
}

Decimal DrillItemsModel::signedAmount(const DrillItem& item, int column) const
{
    // Callers must pass an amount column, otherwise the index wraps around. Column 6 reads
    // amounts[0]; with sign -1, an amount of 15.50 comes back as -15.50.
    const Decimal& value = item.amounts[std::size_t(column - kTextColumns)];
    return item.sign < 0 ? -value : value;
}

QVariant DrillItemsModel::data(const QModelIndex& index, int role) const
{
    // Only the row is checked against the data; the column is expected to be in range.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const DrillItem& item = items_[std::size_t(index.row())];
    const int column = index.column();
    const bool amount = column >= kTextColumns;
    switch (role) {
    case Qt::DisplayRole:
        if (!amount)
            return textShown(item, column);
        return formatOf(Amount(column - kTextColumns)).formatNumber(signedAmount(item, column), NumberSymbols::of());
    case kValueRole:
        // A spreadsheet's number is made from the decimal's own text.
        return amount ? QVariant(signedAmount(item, column).toString().toDouble()) : textValue(item, column);
    // Invoice numbers align right like the amounts although they sit among the text columns.
    case Qt::TextAlignmentRole:
        return amount || Text(column) == Nota ? int(Qt::AlignRight | Qt::AlignVCenter)
                                              : int(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant DrillItemsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The range check guards the at() calls below. Vertical headers and other roles get the base
    // class's answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return section < kTextColumns ? drillTextHeadings().at(section) : drillAmountHeadings().at(section - kTextColumns);
}

} // namespace korva
