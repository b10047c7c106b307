/*
 * Turns the bands a report prints into rows of a sheet. The constructor fixes the columns from the
 * layout, and the plans and lines kept later hold indexes into them, so columns_ must not change
 * afterwards. As the report runs, printed() finds each band's role and hands it to a writer, which
 * reads the values through the RenderContext and adds rows to rows_. Section plans and band lines
 * are worked out once, on first use, so later changes to an item's position go unseen. start()
 * must supply rows_ before the first band prints.
 */
#include "export/band_rows_p.h"

#include "report_engine/report.h"
#include "report_engine/value_text.h"

#include <algorithm>

namespace korva {

using namespace report;

namespace {

constexpr std::size_t kProgressEvery = 5000;

// Negative when the two lie apart: 10 to 30 against 40 to 60 gives 30 - 40 = -10. Callers
// therefore compare with 0 or more before they count it as an overlap.
double overlap(const RectMm& a, const RectMm& b) { return std::min(a.right(), b.right()) - std::max(a.left, b.left); }

// Accepts the same three types that cellOf can read. A type added here needs a branch there too,
// or its figure would get a default cell.
bool isValue(const Item& item)
{
    return dynamic_cast<const FieldText*>(&item) || dynamic_cast<const CalcText*>(&item) ||
           dynamic_cast<const VariableText*>(&item);
}

// What a value item prints at this moment, and its display format.
SheetCell cellOf(const Item& item, RenderContext& context)
{
    if (const auto* field = dynamic_cast<const FieldText*>(&item))
        return valueCell(field->value(context), field->format());
    if (const auto* calc = dynamic_cast<const CalcText*>(&item))
        return valueCell(calc->value(), calc->format());
    if (const auto* variable = dynamic_cast<const VariableText*>(&item))
        return valueCell(variable->value(context), variable->format());
    return {};
}

// Only empty text counts as empty. A null value becomes such a text in valueCell and leaves no
// cell, while a number 0 is kept and written.
bool isEmpty(const SheetCell& cell) { return cell.kind == SheetCell::Kind::Text && cell.text.isEmpty(); }

// The fields of a band's own source that it prints, left to right.
std::vector<const FieldText*> ownFields(const Band& band)
{
    std::vector<const FieldText*> fields;
    for (const Item* item : leftToRight(band))
        if (const auto* field = dynamic_cast<const FieldText*>(item); field && !field->dataSource())
            fields.push_back(field);
    return fields;
}

} // namespace

std::vector<const Item*> leftToRight(const Band& band)
{
    std::vector<const Item*> items;
    for (const auto& item : band.items())
        items.push_back(item.get());
    // Stable, so items with the same left edge keep the order the band holds them in.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item* a, const Item* b) { return a->geometry().left < b->geometry().left; });
    return items;
}

// The gathering order sets the sheet's columns: group header fields from the outermost group in,
// then detail fields. With group headers of 1 and 2 new fields and a detail line of 3,
// keysThrough_ is {1, 3}, firstDetail_ is 3, the fields take sheet columns 1 to 6 and columnCount_
// is 7, since column 0 holds the captions.
BandRows::BandRows(Report& layout, IsHeading isHeading, SheetProgress progress)
    : layout_(layout), isHeading_(std::move(isHeading)), progress_(std::move(progress))
{
    std::vector<const Band*> headingBands{&layout.pageHeader(), &layout.title()};
    auto add = [this](const FieldText* field) {
        // A field name gets one column, whatever its case, and the first place wins: a detail
        // field already printed by a group header stays among the keys. The cast holds because
        // columns_ has only FieldText items until the lone figures are added.
        const bool known = std::any_of(columns_.begin(), columns_.end(), [&](const Column& c) {
            return static_cast<const FieldText*>(c.item)->field().compare(field->field(), Qt::CaseInsensitive) == 0;
        });
        if (!known)
            columns_.push_back({field, {}, true});
    };
    for (int g = 0; g < layout.groupCount(); ++g) {
        headingBands.push_back(&layout.group(g).header());
        for (const FieldText* field : ownFields(layout.group(g).header()))
            add(field);
        // Counted after this header's fields, so an inner group's number includes the keys of the
        // groups around it.
        keysThrough_.push_back(int(columns_.size()));
    }
    firstDetail_ = columns_.size();
    for (const FieldText* field : ownFields(layout.detail()))
        add(field);
    // Needs the detail columns to compare with, and must come before the titles, columnCount_ and
    // the first section plan, because an insertion shifts the columns after it.
    addColumnsOfLoneFigures();
    for (std::size_t c = 0; c < columns_.size(); ++c)
        columns_[c].title = titleOf(*columns_[c].item, headingBands);
    columnCount_ = int(columns_.size()) + 1;

    // Tables of their own may be wider than the report's.
    std::vector<Section*> pending{&layout};
    while (!pending.empty()) {
        Section* section = pending.back();
        pending.pop_back();
        for (Band* band : section->bands())
            for (SubReport* sub : band->subReports()) {
                // This call also stores the plan, with column numbers taken from columns_, which
                // is complete by now. Sub-reports inside sub-reports are reached through pending.
                const SectionPlan& plan = sectionPlan(*sub);
                if (plan.ownTable)
                    columnCount_ = std::max(columnCount_, int(plan.detail.size()) + 1);
                pending.push_back(sub);
            }
    }
}

QStringList BandRows::headings() const
{
    QStringList titles{QStringLiteral("TOTAL")};
    for (const Column& c : columns_)
        titles << c.title;
    return titles;
}

// For a group header's field, the caption before it on its line ("Data
// Faturamento:"); for a detail field, the heading labels over its column,
// top to bottom.
QString BandRows::titleOf(const Item& column, const std::vector<const Band*>& bands) const
{
    // First case: the column stands in a group header, so its title comes from that header alone.
    // The last label ending in ":" to its left on the same line wins, and "Data Faturamento:"
    // loses its colon.
    for (const Band* band : bands) {
        const auto& items = band->items();
        if (band->group() == nullptr ||
            std::none_of(items.begin(), items.end(), [&](const auto& i) { return i.get() == &column; }))
            continue;
        const Label* before = nullptr;
        for (const Item* item : leftToRight(*band)) {
            if (item == &column)
                break;
            if (const auto* label = dynamic_cast<const Label*>(item);
                label && sameLine(label->geometry().top, column.geometry().top) &&
                label->caption().trimmed().endsWith(QLatin1Char(':')))
                before = label;
        }
        // A group's field with no caption prints no title: its name stands for one.
        const auto* field = dynamic_cast<const FieldText*>(&column);
        return before ? before->caption().trimmed().chopped(1) : field ? field->field() : QString();
    }
    std::vector<const Label*> found;
    for (const Band* band : bands)
        for (const auto& item : band->items()) {
            const auto* label = dynamic_cast<const Label*>(item.get());
            if (!label || !label->isVisible() || !isHeading_ || !isHeading_(*label) ||
                label->caption().trimmed().isEmpty())
                continue;
            // A label heads a column if it covers at least half of the narrower of the two. A
            // label from 10 to 40 over a column from 20 to 80 overlaps by 20, and 20 >= 15, so it
            // counts; one from 10 to 30 over a column from 25 to 65 overlaps by 5, less than 10,
            // and does not.
            const double narrower = std::min(label->geometry().width, column.geometry().width);
            if (overlap(label->geometry(), column.geometry()) >= narrower / 2)
                found.push_back(label);
        }
    std::stable_sort(found.begin(), found.end(),
                     [](const Label* a, const Label* b) { return a->geometry().top < b->geometry().top; });
    QStringList lines;
    for (const Label* label : found)
        lines << label->caption().trimmed();
    if (!lines.isEmpty())
        return lines.join(QLatin1Char(' '));
    // With no heading above it, a column is named after its field or variable; a sum is left with
    // an empty title.
    if (const auto* field = dynamic_cast<const FieldText*>(&column))
        return field->field();
    if (const auto* variable = dynamic_cast<const VariableText*>(&column))
        return variable->variable();
    return {};
}

// A figure of the report's footers or summary that finds no free column
// under it (the returns' bonus beside their ST/IPI) gets one of its own, in
// its place from left to right.
void BandRows::addColumnsOfLoneFigures()
{
    std::vector<Band*> bands{&layout_.summary()};
    for (int g = 0; g < layout_.groupCount(); ++g)
        bands.push_back(&layout_.group(g).footer());
    std::vector<const TextItem*> lone;
    // Tries out the placing of each total line from left to right: a figure takes the free detail
    // column it overlaps most. Over a single column from 100 to 130, a figure from 100 to 115
    // takes it, and one from 116 to 130 finds it taken and becomes lone.
    for (const Band* band : bands) {
        std::vector<std::vector<int>> lines; // the columns each line has taken
        std::vector<double> tops;
        for (const Item* item : leftToRight(*band)) {
            if (!isValue(*item))
                continue;
            auto top =
                std::find_if(tops.begin(), tops.end(), [&](double t) { return sameLine(t, item->geometry().top); });
            if (top == tops.end()) {
                tops.push_back(item->geometry().top);
                lines.emplace_back();
                // push_back may have moved the elements, so the iterator is taken afresh. tops and
                // lines grow together and share one index.
                top = tops.end() - 1;
            }
            std::vector<int>& taken = lines[std::size_t(top - tops.begin())];
            int best = -1;
            double most = 0;
            for (std::size_t c = firstDetail_; c < columns_.size(); ++c)
                if (const double o = overlap(item->geometry(), columns_[c].item->geometry());
                    o > most && std::find(taken.begin(), taken.end(), int(c)) == taken.end()) {
                    most = o;
                    best = int(c);
                }
            if (best >= 0)
                taken.push_back(best);
            else
                lone.push_back(static_cast<const TextItem*>(item));
        }
    }
    // Inserted only after the scan, whose taken lists hold column indexes. Each goes before the
    // first detail column that starts further right, so never ahead of firstDetail_, and the key
    // counts in keysThrough_ stay right. ofDetail = false keeps these columns out of detail rows
    // and of the matching by field name.
    for (const TextItem* item : lone) {
        auto at = std::find_if(columns_.begin() + std::ptrdiff_t(firstDetail_), columns_.end(),
                               [&](const Column& c) { return c.item->geometry().left > item->geometry().left; });
        columns_.insert(at, Column{item, {}, false});
    }
}

const BandRows::SectionPlan& BandRows::sectionPlan(const Section& section)
{
    if (const auto found = sections_.constFind(&section); found != sections_.constEnd())
        return *found;
    auto& mutableSection = const_cast<Section&>(section);
    SectionPlan plan;
    const std::vector<const FieldText*> fields = ownFields(mutableSection.detail());
    if (&section == &layout_) {
        for (std::size_t c = firstDetail_; c < columns_.size(); ++c)
            if (columns_[c].ofDetail)
                plan.detail.emplace_back(static_cast<const FieldText*>(columns_[c].item), int(c) + 1);
    } else {
        // A sub-report's fields look for a report column of the same name, key columns included.
        int matched = 0;
        for (const FieldText* field : fields)
            for (std::size_t c = 0; c < columns_.size(); ++c)
                if (columns_[c].ofDetail && static_cast<const FieldText*>(columns_[c].item)
                                                    ->field()
                                                    .compare(field->field(), Qt::CaseInsensitive) == 0) {
                    plan.detail.emplace_back(field, int(c) + 1);
                    ++matched;
                    break;
                }
        // Fewer than half matched means a table of its own: 2 of 5 gives 4 < 5, so yes; 2 of 4
        // gives 4 < 4, so no, and the two unmatched fields are then not in the plan. A section
        // without fields never gets a table.
        plan.ownTable = matched * 2 < int(fields.size());
        if (plan.ownTable) {
            plan.detail.clear();
            std::vector<const Band*> headingBands{&mutableSection.title()};
            for (int g = 0; g < mutableSection.groupCount(); ++g)
                headingBands.push_back(&mutableSection.group(g).header());
            for (std::size_t i = 0; i < fields.size(); ++i) {
                plan.detail.emplace_back(fields[i], int(i) + 1);
                plan.headings << titleOf(*fields[i], headingBands);
            }
        }
    }
    // The reference points into the hash, so use it before another plan is inserted.
    return *sections_.insert(&section, std::move(plan));
}

// The section's detail columns under the item, most overlapped first; then
// the report's own (a figure with no column of its sub-report's above it).
std::vector<int> BandRows::columnsUnder(const Item& item, const SectionPlan& plan) const
{
    std::vector<std::pair<double, int>> ranked;
    for (const auto& [field, column] : plan.detail)
        if (const double o = overlap(item.geometry(), field->geometry()); o > 0)
            ranked.emplace_back(o, column);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> columns;
    for (const auto& r : ranked)
        columns.push_back(r.second);
    // In a table of its own the columns hold the sub-report's fields, so the report's columns must
    // not be offered as a fallback.
    if (plan.ownTable)
        return columns;
    ranked.clear();
    for (std::size_t c = firstDetail_; c < columns_.size(); ++c)
        if (const double o = overlap(item.geometry(), columns_[c].item->geometry()); o > 0)
            ranked.emplace_back(o, int(c) + 1);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Columns already ranked through the section's own fields keep their better place and are not
    // listed twice.
    for (const auto& r : ranked)
        if (std::find(columns.begin(), columns.end(), r.second) == columns.end())
            columns.push_back(r.second);
    return columns;
}

// Groups a band's items into printed lines and keeps the result for every later print of the band.
// Visibility is not tested here for that reason: the writers test it each time.
const std::vector<BandRows::Line>& BandRows::linesOf(const Band& band, const SectionPlan& plan)
{
    if (const auto found = lines_.constFind(&band); found != lines_.constEnd())
        return *found;
    std::vector<Line> lines;
    for (const Item* item : leftToRight(band)) {
        const auto* label = dynamic_cast<const Label*>(item);
        if (!label && !isValue(*item))
            continue;
        // Heading labels already serve as column titles, so they must not turn up again as
        // captions or texts.
        if (label && isHeading_ && isHeading_(*label))
            continue;
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const Line& l) { return sameLine(l.top, item->geometry().top); });
        if (line == lines.end())
            line = lines.insert(lines.end(), Line{item->geometry().top, {}, {}});
        if (label)
            line->labels.push_back(label);
        else
            line->values.push_back({item, columnsUnder(*item, plan)});
    }
    // Lines were created in the order of their leftmost items; rows must follow the page from top
    // to bottom.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.top < b.top; });
    return *lines_.insert(&band, std::move(lines));
}

void BandRows::printed(const Band& band, RenderContext& context, double from, double to)
{
    Section& section = *band.section();
    const bool main = &section == &layout_;
    Role role = Role::Summary;
    int group = -1;
    if (&band == &section.title())
        role = Role::Title;
    else if (&band == &section.detail())
        role = Role::Detail;
    else if (band.group())
        for (int g = 0; g < section.groupCount(); ++g)
            if (&section.group(g) == band.group()) {
                group = g;
                role = &band == &section.group(g).header() ? Role::GroupHeader : Role::GroupFooter;
            }

    if (main) {
        if (role == Role::GroupHeader)
            return; // its fields are columns of every row
        if (role == Role::Detail) {
            writeMainDetail(context);
            return;
        }
        // Sets how many key columns the rows of this band repeat: with keysThrough_ {1, 3}, the
        // footer of group 1 gives 3, while a title or summary gives 0. Bands of a sub-report leave
        // the number as it is.
        keys_ = role == Role::GroupFooter ? keysThrough_[std::size_t(group)] : 0;
    }
    const SectionPlan& plan = sectionPlan(section);
    if (role == Role::Detail) {
        writeDetail(plan, context);
        return;
    }
    const bool text = role == Role::Title || role == Role::GroupHeader;
    // The range is half open: with a piece from 0 to 40 and the next from 40, a line whose top is
    // 40 is written once, with the second piece.
    for (const Line& line : linesOf(band, plan))
        if (line.top >= from && line.top < to) {
            if (text)
                writeText(line, context);
            else
                writeTotals(line, context);
        }
    // Only the piece that starts at 0 adds the table's headings, so a title printed in several
    // pieces does not repeat them. They follow that piece's own lines.
    if (role == Role::Title && plan.ownTable && from == 0)
        rows_->addHeadings(plan.headings, 1);
}

SheetCells BandRows::keys(RenderContext& context) const
{
    // The context passed in may stand on a sub-report's rows, but the keys are fields of the
    // report, so they are read through a context on the report's own source.
    RenderContext mainRows(context.pass(), layout_.dataSource());
    SheetCells cells;
    for (int c = 0; c < keys_ && c < int(firstDetail_); ++c)
        if (SheetCell cell = cellOf(*columns_[std::size_t(c)].item, mainRows); !isEmpty(cell))
            cells.emplace_back(c + 1, std::move(cell));
    return cells;
}

void BandRows::writeMainDetail(RenderContext& context)
{
    SheetCells cells;
    cells.reserve(columns_.size());
    // Runs over the key columns too, so each detail row repeats its group header fields. Lone
    // figures are skipped, as they belong to total lines.
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].ofDetail && columns_[c].item->isVisible())
            if (SheetCell cell = cellOf(*columns_[c].item, context); !isEmpty(cell))
                cells.emplace_back(int(c) + 1, std::move(cell));
    rows_->add({}, std::move(cells));
    if (progress_ && ++detailLines_ % kProgressEvery == 0)
        progress_(detailLines_);
}

void BandRows::writeDetail(const SectionPlan& plan, RenderContext& context)
{
    // In a table of its own the columns from B on hold its fields, so keys would land on top of
    // them.
    SheetCells cells = plan.ownTable ? SheetCells() : keys(context);
    for (const auto& [field, column] : plan.detail)
        if (field->isVisible())
            if (SheetCell cell = cellOf(*field, context); !isEmpty(cell))
                cells.emplace_back(column, std::move(cell));
    rows_->add({}, std::move(cells));
}

// A title or a group header of a sub-report: its texts in column A.
void BandRows::writeText(const Line& line, RenderContext& context)
{
    // Labels and values are stored apart in the line, so their positions are kept to merge them: a
    // label at 10 and a value at 30 read in that order. A line with nothing to show adds no row.
    std::vector<std::pair<double, QString>> parts;
    for (const Label* label : line.labels)
        if (label->isVisible() && !label->caption().trimmed().isEmpty())
            parts.emplace_back(label->geometry().left, label->caption().trimmed());
    for (const Placed& value : line.values)
        if (value.item->isVisible())
            if (const auto* item = dynamic_cast<const TextItem*>(value.item))
                if (const QString shown = item->text(context).trimmed(); !shown.isEmpty())
                    parts.emplace_back(value.item->geometry().left, shown);
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList texts;
    for (const auto& part : parts)
        texts << part.second;
    if (!texts.isEmpty())
        rows_->add(texts.join(QLatin1Char(' ')), {});
}

// A total line: its caption, its group's keys, each figure under its column.
void BandRows::writeTotals(const Line& line, RenderContext& context)
{
    SheetCells cells;
    bool sums = false;
    for (const Placed& value : line.values) {
        if (!value.item->isVisible())
            continue;
        SheetCell cell = cellOf(*value.item, context);
        if (isEmpty(cell))
            continue;
        // Takes the best column that no earlier figure of this line holds. If two figures both
        // list {5, 6}, the left one goes to 5 and the other to 6.
        const auto free = std::find_if(value.columns.begin(), value.columns.end(), [&](int column) {
            return std::none_of(cells.begin(), cells.end(), [column](const auto& c) { return c.first == column; });
        });
        if (free == value.columns.end())
            continue;
        sums = sums || dynamic_cast<const CalcText*>(value.item);
        cells.emplace_back(*free, std::move(cell));
    }
    // Tested before the keys are added; otherwise a line without figures would still make a row of
    // keys.
    if (cells.empty())
        return;
    QString caption;
    for (const Label* label : line.labels)
        if (label->isVisible() && !label->caption().trimmed().isEmpty()) {
            caption = label->caption().trimmed();
            break;
        }
    // Only a sum earns the default caption; a line of plain fields or variables without a label
    // keeps an empty one.
    if (caption.isEmpty() && sums)
        caption = QStringLiteral("Total");
    // In the report's own footers keys and figures cannot meet: keys end at sheet column
    // firstDetail_ and figures start at the one after it.
    SheetCells all = keys(context);
    all.insert(all.end(), std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
    rows_->add(caption, std::move(all));
}

} // namespace korva
