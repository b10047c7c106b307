#include "export/report_sheet.h"

#include "data/query.h"
#include "export/export_cells.h"
#include "export/xlsx_workbook.h"
#include "numbers/decimal.h"
#include "report/report.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace korva {

using namespace report;

namespace {

constexpr double kSameLine = 0.5;  // mm between the tops of items on one line
constexpr std::size_t kProgressEvery = 5000;

// A field of the source printed in a column of the sheet.
struct Column {
    QString field;
    int source;  // index in the query
    double left;
    double right;
};

// A total of a line and the sheet column it prints under.
struct Total {
    const TextItem* item;
    int column;
    int source;
    Decimal sum;
    long long count = 0;
};

struct TotalLine {
    QString caption;
    std::vector<Total> totals;
};

// The total lines of a footer or summary; its group's header columns.
struct Block {
    std::vector<TotalLine> lines;
    int keyColumns = 0;  // columns 1..keyColumns are the enclosing groups' fields
};

bool sameLine(double a, double b) { return std::abs(a - b) < kSameLine; }

std::optional<int> sourceIndex(const Query& rows, const QString& field)
{
    const QStringList names = rows.fieldNames();
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

// A field item of the report's own source.
const FieldText* ownField(const Item& item)
{
    const auto* field = dynamic_cast<const FieldText*>(&item);
    return field && !field->dataSource() && field->isVisible() ? field : nullptr;
}

// The items of `band` sorted left to right.
std::vector<const Item*> leftToRight(const Band& band)
{
    std::vector<const Item*> items;
    for (const auto& item : band.items())
        items.push_back(item.get());
    std::stable_sort(items.begin(), items.end(),
                     [](const Item* a, const Item* b) { return a->geometry().left < b->geometry().left; });
    return items;
}

void addColumns(const Band& band, const Query& rows, std::vector<Column>& columns)
{
    for (const Item* item : leftToRight(band)) {
        const FieldText* field = ownField(*item);
        if (!field)
            continue;
        const auto source = sourceIndex(rows, field->field());
        const bool known = std::any_of(columns.begin(), columns.end(),
                                       [&](const Column& c) { return c.source == source; });
        if (source && !known)
            columns.push_back({field->field(), *source, item->geometry().left, item->geometry().right()});
    }
}

// The sheet column (from 1; 0 is the caption) an item prints under: the one
// from `from` on that it overlaps most; none when it overlaps none.
std::optional<int> columnUnder(const Item& item, const std::vector<Column>& columns, std::size_t from)
{
    std::optional<int> best;
    double most = 0;
    for (std::size_t i = from; i < columns.size(); ++i) {
        const double overlap = std::min(item.geometry().right(), columns[i].right) -
                               std::max(item.geometry().left, columns[i].left);
        if (overlap > most) {
            most = overlap;
            best = int(i) + 1;
        }
    }
    return best;
}

// Totals print under the detail line's columns (from `detail` on), not
// under the group headers' fields.
std::vector<TotalLine> totalLines(const Band& band, const Query& rows, const std::vector<Column>& columns,
                                  std::size_t detail)
{
    if (!band.isVisible())
        return {};
    std::vector<double> tops;
    for (const auto& item : band.items())
        if ((ownField(*item) || dynamic_cast<const CalcText*>(item.get())) && item->isVisible() &&
            std::none_of(tops.begin(), tops.end(), [&](double t) { return sameLine(t, item->geometry().top); }))
            tops.push_back(item->geometry().top);
    std::sort(tops.begin(), tops.end());

    std::vector<TotalLine> lines;
    for (const double top : tops) {
        TotalLine line;
        bool sums = false;
        for (const Item* item : leftToRight(band)) {
            if (!item->isVisible() || !sameLine(item->geometry().top, top))
                continue;
            if (const auto* label = dynamic_cast<const Label*>(item)) {
                if (line.totals.empty() && !label->caption().trimmed().isEmpty())
                    line.caption = label->caption().trimmed();
                continue;
            }
            const auto* calc = dynamic_cast<const CalcText*>(item);
            const FieldText* field = ownField(*item);
            if (!calc && !field)
                continue;
            const auto source = sourceIndex(rows, calc ? calc->field() : field->field());
            const auto column = columnUnder(*item, columns, detail);
            if (!source || !column)
                continue;
            sums = sums || calc;
            line.totals.push_back({static_cast<const TextItem*>(item), *column, *source, {}, 0});
        }
        if (line.totals.empty() || (line.caption.isEmpty() && !sums))
            continue;  // a line of percentages under a total, say
        if (line.caption.isEmpty())
            line.caption = QStringLiteral("Total");
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<Decimal> numberAt(const Query& rows, std::size_t row, int source)
{
    if (rows.rows().isNull(row, source))
        return std::nullopt;
    const std::string_view raw = rows.rows().value(row, source);
    return Decimal::parse(QString::fromUtf8(raw.data(), qsizetype(raw.size())));
}

class SheetWriter {
public:
    SheetWriter(Report& layout, Query& rows, XlsxSheet& sheet)
        : layout_(layout), rows_(rows), sheet_(sheet), widths_(1)
    {
        for (int g = 0; g < layout.groupCount(); ++g) {
            addColumns(layout.group(g).header(), rows, columns_);
            keyColumns_.push_back(int(columns_.size()));
        }
        const std::size_t detail = columns_.size();
        addColumns(layout.detail(), rows, columns_);
        widths_ = ColumnWidths(int(columns_.size()) + 1);
        for (int g = 0; g < layout.groupCount(); ++g)
            groupFooters_.push_back(
                {totalLines(layout.group(g).footer(), rows, columns_, detail), keyColumns_[std::size_t(g)]});
        summary_ = {totalLines(layout.summary(), rows, columns_, detail), 0};
        for (int g = 0; g < layout.groupCount(); ++g)
            breaks_.push_back(sourceIndex(rows, layout.group(g).breakField()));
    }

    void write(const SheetProgress& progress)
    {
        writeCaptions();
        ++row_;
        writeHeading(0, QStringLiteral("TOTAL"));
        for (std::size_t c = 0; c < columns_.size(); ++c)
            writeHeading(int(c) + 1, columns_[c].field);
        ++row_;

        const std::size_t count = rows_.recordCount();
        for (std::size_t r = 0; r < count; ++r) {
            rows_.moveTo(r);
            for (std::size_t c = 0; c < columns_.size(); ++c)
                writeField(int(c) + 1, columns_[c].source);
            accumulate(r);
            ++row_;
            const int broken = outermostBreak(r);
            for (int g = int(groupFooters_.size()) - 1; g >= broken; --g)
                writeBlock(groupFooters_[std::size_t(g)]);
            if (progress && (r + 1) % kProgressEvery == 0)
                progress(r + 1);
        }
        if (count > 0)
            writeBlock(summary_);
        for (int c = 0; c < widths_.count(); ++c)
            if (widths_.width(c) != ColumnWidths::kDefault)
                sheet_.setColumnWidth(c, widths_.width(c));
    }

private:
    // Each caption of the page header with the values on its line.
    void writeCaptions()
    {
        Band& header = layout_.pageHeader();
        std::vector<const Label*> captions;
        for (const auto& item : header.items())
            if (const auto* label = dynamic_cast<const Label*>(item.get());
                label && label->isVisible() && label->caption().trimmed().endsWith(QLatin1Char(':')))
                captions.push_back(label);
        std::stable_sort(captions.begin(), captions.end(), [](const Label* a, const Label* b) {
            return sameLine(a->geometry().top, b->geometry().top) ? a->geometry().left < b->geometry().left
                                                                  : a->geometry().top < b->geometry().top;
        });
        rows_.first();
        const std::vector<const Item*> items = leftToRight(header);
        for (std::size_t i = 0; i < captions.size(); ++i) {
            const Label* caption = captions[i];
            const double from = caption->geometry().right() - kSameLine;
            const bool nextOnLine = i + 1 < captions.size() && sameLine(captions[i + 1]->geometry().top,
                                                                          caption->geometry().top);
            const double to = nextOnLine ? captions[i + 1]->geometry().left : 1e9;
            writeCell(row_, 0, SheetCell::ofText(caption->caption().trimmed()), true);
            int column = 1;
            for (const Item* item : items) {
                if (item == caption || !item->isVisible() || !sameLine(item->geometry().top, caption->geometry().top) ||
                    item->geometry().left < from || item->geometry().left >= to)
                    continue;
                if (dynamic_cast<const CheckBoxItem*>(item))
                    break;  // the boxes and their captions are rows of their own
                if (const auto* label = dynamic_cast<const Label*>(item)) {
                    if (!label->caption().isEmpty())
                        writeCell(row_, column++, SheetCell::ofText(label->caption()), false);
                } else if (const FieldText* field = ownField(*item)) {
                    const auto source = sourceIndex(rows_, field->field());
                    if (source && !rows_.eof())
                        writeTyped(column, *source, false);
                    ++column;
                }
            }
            ++row_;
        }
        writeBoxes(items);
    }

    // Each check box of the page header: the caption to its right (a label that
    // is no filter's caption), "Sim" or "Não".
    void writeBoxes(const std::vector<const Item*>& items)
    {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto* box = dynamic_cast<const CheckBoxItem*>(items[i]);
            if (!box || !box->isVisible())
                continue;
            for (std::size_t j = i + 1; j < items.size(); ++j)
                if (const auto* label = dynamic_cast<const Label*>(items[j]);
                    label && sameLine(label->geometry().top, box->geometry().top) &&
                    !label->caption().trimmed().endsWith(QLatin1Char(':'))) {
                    writeCell(row_, 0, SheetCell::ofText(label->caption()), true);
                    writeCell(row_, 1, SheetCell::ofText(box->isChecked() ? QStringLiteral("Sim") : QStringLiteral("Não")),
                              false);
                    ++row_;
                    break;
                }
        }
    }

    void writeHeading(int column, const QString& text)
    {
        sheet_.write(row_, column, SheetCell::ofText(text));
        widths_.noteHeading(column, text);
    }

    void writeCell(int row, int column, const SheetCell& cell, bool widen)
    {
        sheet_.write(row, column, cell);
        if (widen)
            widths_.noteValue(column, cell.text);
    }

    void writeTyped(int column, int source, bool widen)
    {
        const Field field = rows_.field(source);
        if (field.isNull())
            return;
        sheet_.write(row_, column, typedCell(field));
        if (widen)
            widths_.noteValue(column, field.asString());
    }

    void writeField(int column, int source) { writeTyped(column, source, true); }

    void accumulate(std::size_t r)
    {
        auto add = [&](Block& block) {
            for (TotalLine& line : block.lines)
                for (Total& t : line.totals)
                    if (dynamic_cast<const CalcText*>(t.item))
                        if (const auto v = numberAt(rows_, r, t.source)) {
                            t.sum += *v;
                            ++t.count;
                        }
        };
        for (Block& block : groupFooters_)
            add(block);
        add(summary_);
    }

    // The outermost group that ends with row r; the group count when none.
    int outermostBreak(std::size_t r) const
    {
        const int groups = int(breaks_.size());
        if (r + 1 >= rows_.recordCount())
            return 0;
        for (int g = 0; g < groups; ++g) {
            const auto& source = breaks_[std::size_t(g)];
            if (!source)
                continue;
            const RowSet& set = rows_.rows();
            if (set.isNull(r, *source) != set.isNull(r + 1, *source) || set.value(r, *source) != set.value(r + 1, *source))
                return g;
        }
        return groups;
    }

    // The block's lines on the current (last) row of its group; its sums start again.
    void writeBlock(Block& block)
    {
        for (TotalLine& line : block.lines) {
            writeCell(row_, 0, SheetCell::ofText(line.caption), true);
            for (int c = 0; c < block.keyColumns; ++c)
                writeTyped(c + 1, columns_[std::size_t(c)].source, false);
            for (Total& t : line.totals) {
                if (const auto* calc = dynamic_cast<const CalcText*>(t.item))
                    writeAggregate(t, calc->function());
                else
                    writeTyped(t.column, t.source, true);
                t.sum = Decimal();
                t.count = 0;
            }
            ++row_;
        }
    }

    void writeAggregate(const Total& t, Aggregate function)
    {
        std::optional<Decimal> value;
        switch (function) {
        case Aggregate::Sum: value = t.sum; break;
        case Aggregate::Mean:
            if (t.count)
                value = t.sum.divided(Decimal::fromInteger(t.count));
            break;
        case Aggregate::Count: value = Decimal::fromInteger(t.count); break;
        }
        if (!value)
            return;
        sheet_.write(row_, t.column, SheetCell::ofNumber(value->toDouble()));
        widths_.noteValue(t.column, value->toString());
    }

    Report& layout_;
    Query& rows_;
    XlsxSheet& sheet_;
    ColumnWidths widths_;
    std::vector<Column> columns_;
    std::vector<int> keyColumns_;
    std::vector<std::optional<int>> breaks_;
    std::vector<Block> groupFooters_;
    Block summary_;
    int row_ = 0;
};

} // namespace

void writeReportSheet(Report& layout, Query& rows, XlsxSheet& sheet, const SheetProgress& progress)
{
    // A preview may be making pages from the same rows between its steps.
    struct KeepRow {
        Query& rows;
        std::size_t row;
        ~KeepRow() { rows.moveTo(row); }
    } keep{rows, rows.recNo()};
    SheetWriter(layout, rows, sheet).write(progress);
}

void saveReportSheet(Report& layout, Query& rows, const QString& sheetName, const QString& path,
                     const SheetProgress& progress)
{
    XlsxWorkbook book(path);
    XlsxSheet sheet = book.addSheet(sheetName);
    writeReportSheet(layout, rows, sheet, progress);
    book.save();
}

} // namespace korva
