// Every text form of a number or a date, as one table: display formats, the
// plain forms people read and the form the server reads. Brazilian Portuguese unless a row says otherwise.
#include "numbers/date_text.h"
#include "numbers/decimal.h"
#include "numbers/display_format.h"
#include "numbers/number_symbols.h"
#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include <limits>

using namespace korva;

namespace {

// Builds texts from numbers and dates and compares them with the exact strings expected, byte for
// byte. Small helpers turn a pattern and a value into finished text, and a table holds that text
// beside the expected one, so a single loop can check every form and name the row that differs.
// Brazilian symbols are the default of the number helper, and a row that wants others passes them.
// Separate tests pin the symbols the table relies on and the refusal of doubles that have no
// finite value.
const NumberSymbols kBrazil = NumberSymbols::of(QLocale(QLocale::Portuguese, QLocale::Brazil));
const NumberSymbols kUs = NumberSymbols::of(QLocale(QLocale::English, QLocale::UnitedStates));
// Day, month and hour or minute differ from each other, so a mix-up shows: "hh:mm" must give
// 14:07, while taking mm as the month would give 14:03. The single-digit day, month, minute and
// second also show whether padding is applied.
const QDateTime kWhen(QDate(2024, 3, 5), QTime(14, 7, 9));

// The text must be one that parse accepts, since the optional is dereferenced without a check.
// Starting from text keeps binary rounding out of the value: "2.675" is exactly 2.675 here.
Decimal dec(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

// The pattern is read as UTF-8, and a new DisplayFormat is made on each call, so no row depends on
// one before it.
QString number(const char* pattern, const Decimal& value, const NumberSymbols& symbols = kBrazil)
{
    return DisplayFormat(QString::fromUtf8(pattern)).formatNumber(value, symbols);
}

QString date(const char* pattern, const QDateTime& value)
{
    return DisplayFormat(QString::fromUtf8(pattern)).formatDateTime(value);
}

// The actual text is already computed when a row is built; only the comparison waits for the loop.
struct Row {
    const char* reason;
    QString actual;
    const char* expected;
};

} // namespace

TEST(Formats, EveryTextFormOfANumberOrADate)
{
    // Rounding comes before the choice of section: -0.004 rounds to zero at two decimals and
    // prints "0,00" without a minus, and 0.001 reaches the third section, 'zero'. The row from the
    // double 2.675 differs from its neighbours because the stored binary value is slightly below
    // 2.675; rounding that value would give 2,67, whereas its shortest decimal text gives 2,68.
    const Row rows[] = {
        // Display formats of numbers: rounding half away from zero on the exact decimal.
        {"grouping and two decimals", number("#,0.00;-#,0.00", dec("1234567.891")), "1.234.567,89"},
        {"negative section prints its own minus", number("#,0.00;-#,0.00", dec("-1234.5")), "-1.234,50"},
        {"half rounds away from zero", number("#,0.00;-#,0.00", dec("2.675")), "2,68"},
        {"negative half rounds away from zero", number("#,0.00;-#,0.00", dec("-2.675")), "-2,68"},
        {"a float rounds on its shortest decimal text", number("#,0.00;-#,0.00", Decimal::fromDouble(2.675)), "2,68"},
        {"tiny negative prints no minus zero", number("#,0.00;-#,0.00", dec("-0.004")), "0,00"},
        {"no decimals", number("#,0;-#,0", dec("-1234567.5")), "-1.234.568"},
        {"three decimals", number("#,0.000;-#,0.000", dec("12.3456")), "12,346"},
        {"integer with grouping", number("#,0;-#,0", Decimal::fromInteger(1000)), "1.000"},
        {"zero keeps its zero digit", number("#,0.00;-#,0.00", Decimal::fromInteger(0)), "0,00"},
        {"#,##0.00 groups like #,0.00", number("#,##0.00", dec("98765.4")), "98.765,40"},
        {"#,###0.000 groups with three decimals", number("#,###0.000", dec("1234.5")), "1.234,500"},
        {"single section negative gets a leading minus", number("#,##0.00", dec("-5")), "-5,00"},
        {"percentage is not scaled", number("0.00 %", dec("12.345")), "12,35 %"},
        {"percentage of a negative", number("0.00 %", dec("-3.1")), "-3,10 %"},
        {"zero padding to six digits", number("000000", Decimal::fromInteger(42)), "000042"},
        {"zero padding keeps longer numbers", number("000000", Decimal::fromInteger(1234567)), "1234567"},
        {"literal text before the number", number("Total:,0", Decimal::fromInteger(12345)), "Total:12.345"},
        {"quoted literal", number("'R$ '#,0.00", dec("10")), "R$ 10,00"},
        {"optional decimals drop trailing zeros", number("#,0.##", dec("3.10")), "3,1"},
        {"zero section", number("#,0.00;-#,0.00;'zero'", dec("0.001")), "zero"},
        {"huge amount stays exact", number("#,0.00", dec("12345678901234567.125")), "12.345.678.901.234.567,13"},
        // A mean whose exact value lies just below a half must not round up.
        {"a third", number("0.00", Decimal::fromInteger(1).divided(Decimal::fromInteger(3))), "0,33"},
        {"just below a half", number("0.00", dec("0.014999999999999999999")), "0,01"},
        {"US separators", number("#,0.00;-#,0.00", dec("-1234.5"), kUs), "-1,234.50"},
        {"no format: the plain text", number("", dec("30.50")), "30,5"},
        // Display formats of dates.
        {"date and time", date("dd/mm/yyyy hh:nn", kWhen), "05/03/2024 14:07"},
        {"mm after hh means minutes", date("hh:mm", kWhen), "14:07"},
        {"short date parts", date("d/m/yy", kWhen), "5/3/24"},
        {"month name in Portuguese", date("dd 'de' mmmm 'de' yyyy", kWhen), "05 de março de 2024"},
        {"an invalid date prints nothing", date("dd/mm/yyyy", QDateTime()), ""},
        // Plain forms: the server's, people's without grouping or trailing zeros.
        {"server: shortest double", doubleToSqlText(0.1), "0.1"},
        {"server: large double", doubleToSqlText(1e20), "1e+20"},
        {"people: server numeric", plainNumberText(QStringLiteral("1234.5000"), u','), "1234,5"},
        {"people: whole numeric", plainNumberText(QStringLiteral("12.000"), u','), "12"},
        {"people: exponent keeps its digits", plainNumberText(QStringLiteral("1.50e+20"), u','), "1,50e+20"},
        {"people: integer text", plainNumberText(QStringLiteral("-120"), u','), "-120"},
        {"people: double", plainDoubleText(1234.5, u','), "1234,5"},
        {"people: double with no exponent", plainDoubleText(1e20, u','), "100000000000000000000"},
        {"people: tiny double", plainDoubleText(1e-7, u','), "0,0000001"},
        {"float field: fifteen digits", significantDoubleText(0.1 + 0.2, u','), "0,3"},
        {"grouped digits", groupedDigits(u"1234567", QStringLiteral(".")), "1.234.567"},
        {"grouped digits: three", groupedDigits(u"123", QStringLiteral(".")), "123"},
        // Dates people read and the server reads.
        {"short date at midnight", dateTimeToShortText(QDateTime(QDate(2024, 1, 2), QTime(0, 0))), "02/01/2024"},
        {"short date with time", dateTimeToShortText(kWhen), "05/03/2024 14:07:09"},
        {"server date", dateTimeToSqlText(kWhen), "2024-03-05 14:07:09"},
    };
    // EXPECT_EQ does not leave the test, so one run reports all the rows that differ.
    for (const Row& r : rows) {
        // The trace lasts for one pass of the loop and adds the row's reason to a failure, whose
        // line number is the same for each row.
        SCOPED_TRACE(r.reason);
        // toStdString gives UTF-8, which lets the "ç" of "março" compare equal to the literal.
        EXPECT_EQ(r.actual.toStdString(), r.expected);
    }
}

TEST(Formats, SymbolsFollowTheLocale)
{
    // The expected texts of the table are written with these symbols, so a change in the locale
    // data shows up here as its cause.
    EXPECT_EQ(kBrazil.decimal, u',');
    EXPECT_EQ(kBrazil.group, QStringLiteral("."));
    EXPECT_EQ(kBrazil.minus, QStringLiteral("-"));
    EXPECT_EQ(kUs.decimal, u'.');
    EXPECT_EQ(kUs.group, QStringLiteral(","));
    // Default-constructed: the server's form, whatever the locale.
    EXPECT_EQ(NumberSymbols{}.decimal, u'.');
    EXPECT_EQ(NumberSymbols::of().decimal, u','); // the test program's default locale
}

TEST(Formats, DoubleToSqlTextRefusesWhatIsNoNumber)
{
    // Infinity and NaN have no digits to write, so an exception is required instead of a text. The
    // cast to void discards the result on purpose.
    EXPECT_THROW((void)doubleToSqlText(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW((void)doubleToSqlText(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
}
