/*
 * Appends the reconciliation page to a sheet that is already being written, one row for each line
 * of the page. Numbers go in as number cells and other content as text.
 */
#include "reports/sales_result/output/reconciliation_rows.h"

#include "report_engine/memory_data_source.h"

#include <optional>
#include "reports/sales_result/layouts/reconciliation/reconciliation_page.h"

namespace korva {

namespace {

// A figure of the page as a number cell in its printed format; none for an
// empty cell or a heading's text.
std::optional<SheetCell> number(const report::Value& value, const QString& format)
{
    if (value.isNull() || value.type() != report::Value::Type::Decimal)
        return std::nullopt;
    // The cell holds the value as a double; the format governs how it is shown.
    return SheetCell::ofNumber(value.toDecimal().toDouble(), format);
}

} // namespace

// The rows go wherever `rows` stands, so the caller has to write the statement's own rows first.
// finish() is not called here and stays with the caller.
void writeReconciliationRows(const reconciliation::Reconciliation& r, SheetRows& rows)
{
    const auto page = reconciliation::linesOf(r);
    report::MemoryDataSource& lines = *page;
    rows.add(QStringLiteral("Conciliação"), {});
    for (lines.first(); !lines.eof(); lines.next()) {
        const QString component = lines.value(u"COMPONENTE").toString();
        // A line with a component shows it indented by four spaces; any other line shows its
        // TEXTO.
        const QString caption =
            component.isEmpty() ? lines.value(u"TEXTO").toString() : QStringLiteral("    ") + component;
        SheetCells cells;
        const report::Value count = lines.value(u"CONTAGEM");
        const report::Value amount = lines.value(u"VALOR");
        // Tried as a number first, then as text, so a heading's words keep their place in the
        // column; a null value adds no cell.
        if (const auto n = number(count, QStringLiteral("#,##0")))
            cells.emplace_back(2, *n);
        else if (!count.isNull())
            cells.emplace_back(2, SheetCell::ofText(count.toString()));
        if (const auto n = number(amount, QStringLiteral("#,##0.00")))
            cells.emplace_back(3, *n);
        else if (!amount.isNull())
            cells.emplace_back(3, SheetCell::ofText(amount.toString()));
        // Detail and origin share one cell and are joined with nothing between them.
        const QString text = lines.value(u"DETALHE").toString() + lines.value(u"ORIGEM").toString();
        if (!text.isEmpty())
            cells.emplace_back(4, SheetCell::ofText(text));
        rows.add(caption, std::move(cells));
    }
}

} // namespace korva
