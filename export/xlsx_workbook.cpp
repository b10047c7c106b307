/*
 * Writes a spreadsheet with libxlsxwriter into a part file, which save() commits to the target
 * once the writer has closed it without error. XlsxWorkbook owns the writer's book, and the
 * XlsxSheet handles it gives out point into that book, so they must not be used after save() has
 * freed it. Sheets from addSheet are streamed, so their rows must be written from the top down.
 * CNumbers guards the calls that may print numbers, and check() turns the writer's error codes
 * into exceptions.
 */
#include "export/xlsx_workbook.h"

#include "numbers/date_text.h"
#include "report_engine/output_file.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QScopeGuard>

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <stdexcept>

namespace korva {

namespace {

constexpr int kMaxCellText = 32767; // the most characters a cell holds

// libxlsxwriter prints numbers and column widths with the C library, whose
// decimal point follows LC_NUMERIC (Qt sets it from LANG: "9474,382" under
// pt_BR). Each call into the writer runs with this thread in the "C" numeric
// locale and gives the thread's own back afterwards.
class CNumbers {
public:
    // uselocale changes the calling thread alone and returns what was set before. Nested guards
    // therefore work: the inner one finds the "C" numbers and puts them back.
    CNumbers() : previous_(uselocale(cNumeric())) {}
    ~CNumbers() { uselocale(previous_); }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    static locale_t cNumeric()
    {
        // The rest of the categories as the process has them; made once, never freed.
        static const locale_t c = [] {
            // newlocale changes the copy and takes it over on success. If this throws, the static
            // stays uninitialized and the next call tries again.
            const locale_t base = duplocale(LC_GLOBAL_LOCALE);
            const locale_t made = base ? newlocale(LC_NUMERIC_MASK, "C", base) : nullptr;
            if (!made)
                throw std::runtime_error("Não foi possível preparar os números da planilha");
            return made;
        }();
        return c;
    }

    locale_t previous_;
};

std::runtime_error writerError(lxw_error error)
{
    return std::runtime_error(std::string("Erro ao gravar a planilha: ") + lxw_strerror(error));
}

// The errors of a file the writer could not make, fill or close: errno
// holds the system's reason for them.
bool isFileError(lxw_error error)
{
    return error == LXW_ERROR_CREATING_XLSX_FILE || error == LXW_ERROR_CREATING_TMPFILE ||
           error == LXW_ERROR_READING_TMPFILE || error == LXW_ERROR_ZIP_FILE_OPERATION ||
           error == LXW_ERROR_ZIP_FILE_ADD || error == LXW_ERROR_ZIP_CLOSE;
}

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw writerError(error);
}

} // namespace

XlsxWorkbook::XlsxWorkbook(const QString& path) : file_(std::make_unique<report::OutputFile>(path))
{
    const CNumbers numbers;
    lxw_workbook_options options{};
    // The writer keeps just the current row in memory and flushes it when a later row begins. A
    // cell for a row already flushed can no longer be written.
    options.constant_memory = LXW_TRUE;
    // The writer opens the file by a byte path, so the name goes in the file system's encoding.
    const QByteArray part = QFile::encodeName(file_->partPath());
    book_ = workbook_new_opt(part.constData(), &options);
    if (!book_)
        throw std::runtime_error("Não foi possível criar a planilha");
    // Both date formats belong to the book and serve all its sheets; writeDate picks one by the
    // time of day.
    dateFormat_ = workbook_add_format(book_);
    format_set_num_format(dateFormat_, "dd/mm/yyyy");
    dateTimeFormat_ = workbook_add_format(book_);
    format_set_num_format(dateTimeFormat_, "dd/mm/yyyy hh:mm:ss");
}

XlsxWorkbook::~XlsxWorkbook()
{
    // After save() the pointer is null, so this frees just a book that was never closed, and
    // nothing is committed.
    if (book_) {
        const CNumbers numbers;
        lxw_workbook_free(book_);
    }
}

void XlsxSheet::insertBarChart(const BarChart& bars)
{
    const CNumbers numbers;
    lxw_chart* chart = workbook_add_chart(book_->book_, LXW_CHART_BAR);
    if (!chart)
        throw std::runtime_error("Não foi possível criar o gráfico da planilha");
    const QByteArray title = bars.title.toUtf8();
    chart_title_set_name(chart, title.constData());
    // Builds the absolute reference of one column over the chart's rows. Sheet "Dados", column 1
    // and rows 2 to 5, counted from 0, give Dados!$B$3:$B$6.
    const auto range = [this, &bars](int column) {
        char formula[512];
        lxw_rowcol_to_formula_abs(formula, name_.constData(), lxw_row_t(bars.firstRow), lxw_col_t(column),
                                  lxw_row_t(bars.lastRow), lxw_col_t(column));
        return QByteArray(formula);
    };
    // One category range serves all the series; each brings its own values and name.
    const QByteArray categories = range(bars.categoryColumn);
    for (const BarChart::Series& s : bars.series) {
        const QByteArray values = range(s.column);
        lxw_chart_series* series = chart_add_series(chart, categories.constData(), values.constData());
        if (!series)
            throw std::runtime_error("Não foi possível criar o gráfico da planilha");
        const QByteArray name = s.name.toUtf8();
        chart_series_set_name(series, name.constData());
    }
    check(worksheet_insert_chart(sheet_, lxw_row_t(bars.anchorRow), lxw_col_t(bars.anchorColumn), chart));
}

XlsxSheet XlsxWorkbook::addSheet(const QString& name)
{
    if (!book_)
        throw std::logic_error("planilha já gravada");
    const QByteArray utf8 = name.toUtf8();
    const CNumbers numbers;
    // A null name lets the writer number the sheet itself. It returns null for a name it refuses,
    // such as a duplicate or one that is too long.
    lxw_worksheet* sheet = workbook_add_worksheet(book_, name.isEmpty() ? nullptr : utf8.constData());
    if (!sheet)
        throw std::runtime_error("Não foi possível criar a folha " + name.toStdString() + " da planilha");
    // The name is read back from the writer because it may have chosen it, and chart references
    // need the real one.
    return XlsxSheet(this, sheet, QByteArray(sheet->name));
}

// A sheet held whole in memory, so its cells can be written in any row order, at the cost of
// memory for all of them.
XlsxSheet XlsxWorkbook::addSheetInMemory(const QString& name)
{
    if (!book_)
        throw std::logic_error("planilha já gravada");
    // The writer makes each sheet in the memory mode the workbook is in.
    const uint8_t optimize = book_->optimize, constant = book_->options.constant_memory;
    book_->optimize = book_->options.constant_memory = LXW_FALSE;
    // The guard puts the streaming mode back even when addSheet throws; otherwise later sheets
    // would be kept in memory too.
    const auto back = qScopeGuard([this, optimize, constant] {
        book_->optimize = optimize;
        book_->options.constant_memory = constant;
    });
    return addSheet(name);
}

lxw_format* XlsxWorkbook::numberFormat(const QString& code)
{
    // One format per code is kept and reused, so a long column does not add a format for each
    // cell.
    if (lxw_format* known = numberFormats_.value(code))
        return known;
    lxw_format* format = workbook_add_format(book_);
    if (!format)
        throw std::runtime_error("Não foi possível criar um formato da planilha");
    format_set_num_format(format, code.toUtf8().constData());
    numberFormats_.insert(code, format);
    return format;
}

void XlsxWorkbook::setProperties(const QString& title, const QString& subject)
{
    if (!book_)
        throw std::logic_error("planilha já gravada");
    title_ = title.toUtf8();
    subject_ = subject.toUtf8();
    // The braces leave the other properties null, which the writer takes as not set.
    lxw_doc_properties properties{};
    properties.title = title_.data();
    properties.subject = subject_.data();
    const CNumbers numbers;
    check(workbook_set_properties(book_, &properties));
}

void XlsxWorkbook::save()
{
    if (!book_)
        throw std::logic_error("planilha já gravada");
    // workbook_close frees the workbook whatever it returns; the reason of a
    // file that could not be written is the system's, in errno.
    lxw_error closed;
    int reason;
    {
        const CNumbers numbers;
        // Cleared so that an older error is not taken for the reason of this close.
        errno = 0;
        // The member is emptied before the close, so the destructor cannot free the book a second
        // time.
        closed = workbook_close(std::exchange(book_, nullptr));
        // Copied inside the block, because restoring the locale at its end could change errno.
        reason = errno;
    }
    if (closed != LXW_NO_ERROR) {
        // With no system reason the writer's own text is used instead.
        if (isFileError(closed) && reason != 0)
            throw report::unwritableFile(file_->path(), reason);
        throw writerError(closed);
    }
    // Reached only after a clean close, so an incomplete file never takes the target's place.
    file_->commit();
}

void XlsxSheet::write(int row, int column, const SheetCell& cell)
{
    switch (cell.kind) {
    case SheetCell::Kind::Number: writeNumber(row, column, cell.number, cell.numberFormat); break;
    case SheetCell::Kind::Date: writeDate(row, column, cell.date); break;
    case SheetCell::Kind::Text: writeText(row, column, cell.text); break;
    }
}

void XlsxSheet::writeNumber(int row, int column, double value, const QString& formatCode)
{
    // A spreadsheet has no NaN or infinity: they go as the server writes them.
    if (!std::isfinite(value)) {
        writeText(row, column,
                  std::isnan(value) ? QStringLiteral("NaN")
                  : value > 0       ? QStringLiteral("Infinity")
                                    : QStringLiteral("-Infinity"));
        return;
    }
    // A null format leaves the cell in the general number format.
    lxw_format* format = formatCode.isEmpty() ? nullptr : book_->numberFormat(formatCode);
    const CNumbers numbers;
    check(worksheet_write_number(sheet_, lxw_row_t(row), lxw_col_t(column), value, format));
}

void XlsxSheet::writeText(int row, int column, QString text)
{
    // Empty text leaves the cell unwritten.
    if (text.isEmpty())
        return;
    // The limit counts UTF-16 units. If the cut falls inside a surrogate pair, its first half is
    // dropped too, leaving 32766 units rather than a broken character.
    if (text.size() > kMaxCellText) {
        text.truncate(kMaxCellText);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    const QByteArray utf8 = text.toUtf8();
    const CNumbers numbers; // a string can flush the row before it, numbers and all
    check(worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(column), utf8.constData(), nullptr));
}

void XlsxSheet::writeDate(int row, int column, const QDateTime& value)
{
    const CNumbers numbers;
    // An invalid date, such as that of a NULL field, becomes the number 0 shown in the date
    // format.
    if (!value.isValid()) {
        check(worksheet_write_number(sheet_, lxw_row_t(row), lxw_col_t(column), 0, book_->dateFormat_));
        return;
    }
    const QDate d = value.date();
    const QTime t = value.time();
    // The spreadsheet's dates run from 1900 to 9999; others go as text.
    if (d.year() < 1900 || d.year() > 9999) {
        writeText(row, column, dateTimeToShortText(value));
        return;
    }
    // Milliseconds go into the fraction of the seconds: 30 s and 250 ms give 30.25.
    lxw_datetime when{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
    // Midnight exactly is shown as a date alone, any other time with its hours, so a moment at
    // 00:00:00 looks like a plain date.
    lxw_format* format = t == QTime(0, 0) ? book_->dateFormat_ : book_->dateTimeFormat_;
    check(worksheet_write_datetime(sheet_, lxw_row_t(row), lxw_col_t(column), &when, format));
}

void XlsxSheet::setColumnWidth(int column, double characters)
{
    const CNumbers numbers;
    check(worksheet_set_column(sheet_, lxw_col_t(column), lxw_col_t(column), characters, nullptr));
}

void XlsxSheet::freezeRowsAbove(int row)
{
    const CNumbers numbers;
    // The row given is the first that scrolls: 5 freezes rows 0 to 4. No column is frozen.
    worksheet_freeze_panes(sheet_, lxw_row_t(row), 0);
}

void XlsxSheet::setAutoFilter(int firstRow, int lastRow, int lastColumn)
{
    const CNumbers numbers;
    // The filter starts at the first column, and both its last row and last column are included.
    check(worksheet_autofilter(sheet_, lxw_row_t(firstRow), 0, lxw_row_t(lastRow), lxw_col_t(lastColumn)));
}

} // namespace korva
