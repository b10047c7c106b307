#pragma once
// Behind report_sheet.h: the bands a report prints, as rows of its sheet.
// The sheet's columns are the fields of the report's group headers and
// detail line; what a footer or summary prints goes under the column it
// overlaps most on the page, and a sub-report's lines under the report's
// fields of the same names (or into a table of their own).

#include "export/report_sheet.h"
#include "export/sheet_rows.h"
#include "report_engine/band_observer.h"

#include <QHash>
#include <QStringList>

#include <cmath>
#include <vector>

namespace korva {

inline constexpr double kSameLine = 0.5; // mm between the tops of items on one line
inline bool sameLine(double a, double b) { return std::abs(a - b) < kSameLine; }
// The items of `band` sorted left to right.
std::vector<const report::Item*> leftToRight(const report::Band& band);

class BandRows : public report::BandObserver {
public:
    using IsHeading = std::function<bool(const report::Item&)>;
    BandRows(report::Report& layout, IsHeading isHeading, SheetProgress progress);

    // Columns of the sheet, column A (the captions) included.
    int columnCount() const { return columnCount_; }
    // Column A's heading and the printed titles of the report's columns.
    QStringList headings() const;
    // Where the rows go from now on.
    void start(SheetRows& rows) { rows_ = &rows; }

    void printed(const report::Band& band, report::RenderContext& context, double from, double to) override;
    void hold() override { rows_->hold(); }
    void release() override { rows_->release(); }
    void rollBack() override { rows_->rollBack(); }

private:
    enum class Role { Title, GroupHeader, Detail, GroupFooter, Summary };
    struct Column {
        const report::TextItem* item; // a field of a header or the detail line, or a figure
        QString title;
        bool ofDetail = true; // false: a figure of a total line with no detail column under it
    };
    // A section's detail line: each field's item and its sheet column.
    struct SectionPlan {
        std::vector<std::pair<const report::FieldText*, int>> detail;
        bool ownTable = false; // its lines start at column B, under headings of their own
        QStringList headings;
    };
    struct Placed {
        const report::Item* item;
        std::vector<int> columns; // where it may go, best first
    };
    struct Line {
        double top;
        std::vector<Placed> values;
        std::vector<const report::Label*> labels; // left to right
    };

    const SectionPlan& sectionPlan(const report::Section& section);
    const std::vector<Line>& linesOf(const report::Band& band, const SectionPlan& plan);
    std::vector<int> columnsUnder(const report::Item& item, const SectionPlan& plan) const;
    QString titleOf(const report::Item& column, const std::vector<const report::Band*>& bands) const;
    void addColumnsOfLoneFigures();

    void writeMainDetail(report::RenderContext& context);
    void writeDetail(const SectionPlan& plan, report::RenderContext& context);
    void writeText(const Line& line, report::RenderContext& context);
    void writeTotals(const Line& line, report::RenderContext& context);
    SheetCells keys(report::RenderContext& context) const;

    report::Report& layout_;
    IsHeading isHeading_;
    SheetProgress progress_;
    SheetRows* rows_ = nullptr;
    std::vector<Column> columns_;  // sheet column c + 1
    std::vector<int> keysThrough_; // per group: the key columns from 1 its footer fills
    std::size_t firstDetail_ = 0;  // columns_ index of the detail line's first field
    int columnCount_ = 1;
    int keys_ = 0; // key columns of the report's band now printing
    std::size_t detailLines_ = 0;
    QHash<const report::Section*, SectionPlan> sections_;
    QHash<const report::Band*, std::vector<Line>> lines_;
};

} // namespace korva
