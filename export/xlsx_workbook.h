#pragma once
// A spreadsheet file (.xlsx) written with libxlsxwriter: sheets filled row by
// row in constant memory, cells typed as numbers, dates or texts, column
// widths. The writer writes into a part file beside the target, which
// replaces the target only when save() succeeds (report_engine/output_file.h).

#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace korva::report {
class OutputFile;
}

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace korva {

// One cell's value as it goes into the sheet.
struct SheetCell {
    enum class Kind { Number, Date, Text };
    Kind kind = Kind::Text;
    double number = 0;
    QDateTime date;       // invalid: the date value 0
    QString text;         // empty: the cell stays empty
    QString numberFormat; // a number's format code ("#,##0.00"); empty: General

    static SheetCell ofNumber(double v, const QString& format = {}) { return {Kind::Number, v, {}, {}, format}; }
    static SheetCell ofDate(const QDateTime& v) { return {Kind::Date, 0, v, {}, {}}; }
    static SheetCell ofText(const QString& v) { return {Kind::Text, 0, {}, v, {}}; }
    bool operator==(const SheetCell&) const = default;
};

class XlsxWorkbook;

// A native bar chart (horizontal bars) over cells of one sheet: one series
// per value column, the categories in another column, rows first..last
// (0-based, inclusive); placed with its top left corner at a cell.
struct BarChart {
    QString title;
    int firstRow = 0;
    int lastRow = 0;
    int categoryColumn = 0;
    struct Series {
        QString name;
        int column = 0;
        bool operator==(const Series&) const = default;
    };
    std::vector<Series> series;
    int anchorRow = 0;
    int anchorColumn = 0;
};

// A worksheet of a workbook; rows must be written in order (constant memory).
// Every write throws std::runtime_error with the writer's reason.
class XlsxSheet {
public:
    void write(int row, int column, const SheetCell& cell);
    void setColumnWidth(int column, double characters);
    // The rows above `row` stay in view while the rest scrolls.
    void freezeRowsAbove(int row);
    // A filter on each column of rows first..last (the first holds the headings).
    void setAutoFilter(int firstRow, int lastRow, int lastColumn);
    // A chart of this sheet's cells, drawn over the sheet.
    void insertBarChart(const BarChart& chart);

private:
    friend class XlsxWorkbook;
    XlsxSheet(XlsxWorkbook* book, lxw_worksheet* sheet, QByteArray name)
        : book_(book), sheet_(sheet), name_(std::move(name))
    {
    }
    void writeNumber(int row, int column, double value, const QString& format);
    void writeText(int row, int column, QString text);
    void writeDate(int row, int column, const QDateTime& value);

    XlsxWorkbook* book_;
    lxw_worksheet* sheet_;
    QByteArray name_; // as the writer named it
};

class XlsxWorkbook {
public:
    // A workbook for the file at `path`. Throws std::runtime_error when that
    // file cannot be written (an output that is not a regular file, say).
    explicit XlsxWorkbook(const QString& path);
    ~XlsxWorkbook(); // a workbook never saved leaves nothing behind
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // Appends a worksheet; an empty name takes the writer's own (Sheet2, ...).
    XlsxSheet addSheet(const QString& name = {});
    // A small worksheet kept whole in memory until the file is saved, so that
    // a chart over it carries its texts and figures (a chart over a sheet
    // written row by row only names its cells, and reads texts as numbers).
    XlsxSheet addSheetInMemory(const QString& name);

    // The file's title and subject (document properties).
    void setProperties(const QString& title, const QString& subject);

    // Writes the file, replacing what was there; on failure the old file
    // stays as it was. Throws std::runtime_error with the system's reason.
    // Once only.
    void save();

private:
    friend class XlsxSheet;
    std::unique_ptr<report::OutputFile> file_;
    lxw_workbook* book_ = nullptr;
    lxw_format* dateFormat_ = nullptr;
    lxw_format* dateTimeFormat_ = nullptr;
    lxw_format* numberFormat(const QString& code);
    QHash<QString, lxw_format*> numberFormats_;
    QByteArray title_;
    QByteArray subject_;
};

} // namespace korva
