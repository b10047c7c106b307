// The cell and column-width rules of the spreadsheet exports, on texts as
// people in Brazil write them (decimal comma, grouping dot).
#include "export/export_cells.h"
#include "numbers/display_format.h"
#include "report_engine/value.h"
#include "tests/support/locale.h"
#include "tests/support/qt_print.h"
#include "tests/support/xlsx_reader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

using namespace korva;

namespace {

// One row of the table. The name ends up in the test's name, so names must still differ once their
// blanks and punctuation have become underscores.
struct TextCase {
    const char* name;
    QString text;
    SheetCell expected;
};

class CellFromText : public ::testing::TestWithParam<TextCase> {};

// All four parts of the cell are compared, not just the kind, so a text cell that kept a half-read
// number or date would fail as well.
TEST_P(CellFromText, ReadsNumberThenDateElseText)
{
    const TextCase& c = GetParam();
    // The locale is passed in rather than taken from the machine, so the decimal comma and the
    // day-first dates hold wherever the tests run.
    const SheetCell cell = cellFromText(c.text, QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(int(cell.kind), int(c.expected.kind));
    EXPECT_DOUBLE_EQ(cell.number, c.expected.number);
    EXPECT_EQ(cell.date, c.expected.date);
    EXPECT_EQ(cell.text, c.expected.text);
}

// Midnight, because QDateTime equality covers the time of day too: a date cell has to come back at
// 00:00.
QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

INSTANTIATE_TEST_SUITE_P(
    Texts, CellFromText,
    ::testing::Values(TextCase{"integer", "1234", SheetCell::ofNumber(1234)},
                      TextCase{"decimal comma", "1234,56", SheetCell::ofNumber(1234.56)},
                      TextCase{"negative", "-0,5", SheetCell::ofNumber(-0.5)},
                      TextCase{"blanks around a number", " 42 ", SheetCell::ofNumber(42)},
                      // A code with leading zeros is a number to this rule, as it was to the spreadsheet program.
                      TextCase{"leading zeros", "00123", SheetCell::ofNumber(123)},
                      // Grouping is not part of a number's text here: 1.234,56 stays text.
                      TextCase{"grouped thousands", "1.234,56", SheetCell::ofText("1.234,56")},
                      TextCase{"decimal point of another locale", "12.5", SheetCell::ofText("12.5")},
                      TextCase{"short date", "05/03/2024", SheetCell::ofDate(day(2024, 3, 5))},
                      TextCase{"date without leading zeros", "5/3/2024", SheetCell::ofDate(day(2024, 3, 5))},
                      TextCase{"no such day", "31/02/2024", SheetCell::ofText("31/02/2024")},
                      TextCase{"date with a time", "05/03/2024 10:30:00", SheetCell::ofText("05/03/2024 10:30:00")},
                      TextCase{"two-digit year", "05/03/24", SheetCell::ofText("05/03/24")},
                      TextCase{"not a number", "NaN", SheetCell::ofText("NaN")},
                      TextCase{"plain text", "Picanha maturada", SheetCell::ofText("Picanha maturada")},
                      TextCase{"empty", "", SheetCell::ofText("")}),
    [](const ::testing::TestParamInfo<TextCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(ColumnWidths, GrowWithLongerHeadingsAndValues)
{
    ColumnWidths widths(4);
    widths.noteHeading(0, "codigo");    // 6 chars: fits the default 8.43
    widths.noteHeading(1, "descricao"); // 9 chars: 9 + 3
    widths.noteHeading(2, "data");
    widths.noteHeading(3, "observacao_do_cliente"); // 21 + 3
    widths.noteValue(0, "123456789");               // 9 > 8.43: 9 + 10
    widths.noteValue(1, "Picanha");                 // shorter than 12: unchanged
    widths.noteValue(1, "Picanha maturada");        // 16 > 12: 16 + 10
    widths.noteValue(1, "Alcatra com maminha");     // 19 < 26: unchanged
    widths.noteValue(2, "05/03/2024");              // 10 > 8.43: 20
    widths.noteValue(3, QString(300, u'x'));        // 310, more than a column takes
    EXPECT_DOUBLE_EQ(widths.width(0), 19);
    EXPECT_DOUBLE_EQ(widths.width(1), 26);
    EXPECT_DOUBLE_EQ(widths.width(2), 20);
    EXPECT_DOUBLE_EQ(widths.width(3), ColumnWidths::kMaximum);
}

TEST(ColumnWidths, UntouchedColumnsKeepTheDefault)
{
    ColumnWidths widths(2);
    // Five and four characters are both under 8.43, so column 0 does not grow; column 1 is not
    // noted at all.
    widths.noteHeading(0, "valor");
    widths.noteValue(0, "12,5");
    EXPECT_DOUBLE_EQ(widths.width(0), ColumnWidths::kDefault);
    EXPECT_DOUBLE_EQ(widths.width(1), ColumnWidths::kDefault);
}

} // namespace

// The display formats of the statement's columns as the sheet's number
// formats: the same decimals and grouping; a percentage keeps its figure.
TEST(SheetNumberFormat, FollowsTheDisplayFormat)
{
    const std::pair<const char*, const char*> cases[] = {
        {"#,0.00;-#,0.00", "#,##0.00;-#,##0.00"},
        {"#,0.000;-#,0.000", "#,##0.000;-#,##0.000"},
        {"#,0;-#,0", "#,##0;-#,##0"},
        {"#,##0.00", "#,##0.00"},
        {"#,###0.000", "#,##0.000"},
        {"0.00 %", "0.00\\ \\%"},
        {"000000", "000000"},
        {"", ""},
    };
    for (const auto& [display, sheet] : cases)
        EXPECT_EQ(sheetNumberFormat(QString::fromLatin1(display)), QString::fromLatin1(sheet)) << display;
}

// An amount is the double of its own decimal text; dates stay dates.
TEST(ValueCell, TypesTheValueAndCarriesItsFormat)
{
    using report::Value;
    const DisplayFormat two(QStringLiteral("#,0.00;-#,0.00"));
    const Decimal sum = *Decimal::parse(u"70000.05") + *Decimal::parse(u"423.050000001");
    EXPECT_EQ(valueCell(Value::decimal(sum), two), SheetCell::ofNumber(70423.100000001, "#,##0.00;-#,##0.00"));
    EXPECT_EQ(valueCell(Value::integer(12), DisplayFormat()), SheetCell::ofNumber(12));
    const QDateTime day(QDate(2026, 3, 16), QTime(0, 0));
    EXPECT_EQ(valueCell(Value::dateTime(day), DisplayFormat(QStringLiteral("dd/mm/yyyy"))), SheetCell::ofDate(day));
    EXPECT_EQ(valueCell(Value::string(QStringLiteral("R$")), DisplayFormat()), SheetCell::ofText(QStringLiteral("R$")));
    EXPECT_EQ(valueCell(Value(), two), SheetCell::ofText({}));
}

// On a Brazilian workstation the C library writes "9474,382"; the file holds
// numbers and column widths with a point whatever LC_NUMERIC says, and the
// process's setting is as it was afterwards.
TEST(XlsxWorkbook, WritesNumbersAndWidthsWithAPointUnderABrazilianCLocale)
{
    const test::CLibraryNumbers brazil("pt_BR.UTF-8");
    ASSERT_TRUE(brazil.ok()) << "pt_BR.UTF-8 is not installed (scripts/setup generates it)";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numeros.xlsx"));
    {
        XlsxWorkbook book(path);
        XlsxSheet sheet = book.addSheet(QStringLiteral("Folha"));
        sheet.write(0, 0, SheetCell::ofNumber(9474.382, QStringLiteral("#,##0.000")));
        sheet.write(0, 1, SheetCell::ofNumber(-0.5));
        sheet.write(1, 0, SheetCell::ofDate(QDateTime(QDate(2026, 3, 1), QTime(12, 0))));
        sheet.write(2, 0, SheetCell::ofText(QStringLiteral("texto"))); // flushes the row before it
        sheet.setColumnWidth(0, 12.5);
        book.save();
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
    EXPECT_STREQ(buffer, "0,5") << "the process's own setting is back";

    const test::XlsxFile file(path);
    const auto cells = file.cells(0);
    EXPECT_EQ(cells.at(QStringLiteral("A1")).value, QStringLiteral("9474.382"));
    EXPECT_EQ(cells.at(QStringLiteral("A1")).numberFormat, QStringLiteral("#,##0.000"));
    EXPECT_EQ(cells.at(QStringLiteral("B1")).value, QStringLiteral("-0.5"));
    EXPECT_EQ(cells.at(QStringLiteral("A2")).value, QStringLiteral("46082.5"));
    EXPECT_EQ(file.columnWidths(0).at(1), 3401.0 / 256); // 12.5 with the cell padding, in 1/256ths
}
