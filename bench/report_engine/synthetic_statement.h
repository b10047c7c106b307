#pragma once
// A synthetic statement shaped like the detailed sales statement: A4
// landscape, a header block, date and agent groups with their bars and
// headings, detail lines of 22 cells, agent and date totals, a page footer.
// The same tables feed the engine layout and the hand-drawn baseline.

#include "report_engine/data_source.h"
#include "report_engine/report.h"

#include <QImage>
#include <QString>

#include <vector>

namespace bench {

struct Column {
    const char* heading;
    const char* field;
    double left;
    double width;
    int decimals; // -1: text, no number format
    bool summed;  // has an agent and date total
};

const std::vector<Column>& columns();

// Static texts of the page header: caption, left, top, width, height, size, bold, right-aligned.
struct HeaderText {
    const char* text;
    double left, top, width, height, size;
    bool bold;
    bool right;
};
const std::vector<HeaderText>& headerTexts();

constexpr int kRowsPerAgent = 200;
constexpr int kAgentsPerDate = 5;
constexpr double kHeaderHeight = 24.0;
constexpr double kDateHeaderHeight = 7.9;
constexpr double kAgentHeaderHeight = 16.4;
constexpr double kDetailHeight = 3.7;
constexpr double kAgentFooterHeight = 9.5;
constexpr double kDateFooterHeight = 6.0;
constexpr double kFooterHeight = 5.8;

// Rows computed from their number: nothing is stored, so ten thousand pages
// of rows cost no memory.
class SyntheticRows : public korva::report::DataSource {
public:
    explicit SyntheticRows(long long rows);

    void first() override { row_ = 0; }
    void next() override
    {
        if (row_ < rows_)
            ++row_;
    }
    bool eof() const override { return row_ >= rows_; }
    int fieldIndex(QStringView name) const override;
    korva::report::Value valueAt(int field) const override;
    long long position() const override { return row_; }
    void moveTo(long long row) override { row_ = std::clamp(row, 0LL, rows_); }

    long long rowCount() const { return rows_; }
    // Helpers of the baseline, for any row.
    static QString dateText(long long row);
    static long long agent(long long row);
    static QString description(long long row);
    static long long units(long long row, int column); // the number of a cell, in 1/10^decimals

private:
    long long rows_;
    long long row_ = 0;
    QStringList names_;
    mutable long long cachedDay_ = -1;
    mutable korva::report::Value cachedDate_;
};

QImage logo();

// The layout on the engine; `rows` must outlive the report.
void buildStatement(korva::report::Report& report, SyntheticRows& rows);

} // namespace bench
