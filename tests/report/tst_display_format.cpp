// Display formats and exact decimals, read as a Brazilian user reads them.
#include "report/decimal.h"
#include "report/display_format.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

using namespace korva::report;

namespace {

// One row of the table: `name` labels a failure, `pattern` is read as UTF-8, and `expected` is
// compared byte for byte with the UTF-8 result.
struct FormatCase {
    const char* name;
    const char* pattern;
    Value value;
    const char* expected;
};

// Goes through text so that the value is exact: 2.675 as a double is already slightly below the
// half.
Value dec(const char* text)
{
    return Value::decimal(QString::fromLatin1(text));
}

} // namespace

TEST(DisplayFormat, FormatsNumbersAndDatesAsTheStatementPrintsThem)
{
    // The single-digit day, month and minute show where a pattern pads with zeros, and the
    // afternoon hour shows a 24-hour clock.
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    // A pattern has up to three sections split by semicolons: positive, negative, zero. The
    // section follows the rounded value: -0.004 becomes 0,00 without a minus, and 0.001 prints
    // 'zero'. Comma and dot in the pattern stand for grouping and decimals, whatever the locale
    // prints. The huge amount has 17 integer digits, more than a double can hold exactly.
    const FormatCase cases[] = {
        // name, pattern, value, expected
        {"grouping and two decimals", "#,0.00;-#,0.00", dec("1234567.891"), "1.234.567,89"},
        {"negative section prints its own minus", "#,0.00;-#,0.00", dec("-1234.5"), "-1.234,50"},
        {"half rounds away from zero", "#,0.00;-#,0.00", dec("2.675"), "2,68"},
        {"negative half rounds away from zero", "#,0.00;-#,0.00", dec("-2.675"), "-2,68"},
        {"float rounds on its shortest decimal text", "#,0.00;-#,0.00", Value::floating(2.675), "2,68"},
        {"tiny negative prints no minus zero", "#,0.00;-#,0.00", dec("-0.004"), "0,00"},
        {"no decimals", "#,0;-#,0", dec("-1234567.5"), "-1.234.568"},
        {"three decimals", "#,0.000;-#,0.000", dec("12.3456"), "12,346"},
        {"integer with grouping", "#,0;-#,0", Value::integer(1000), "1.000"},
        {"zero keeps its zero digit", "#,0.00;-#,0.00", Value::integer(0), "0,00"},
        {"#,##0.00 groups like #,0.00", "#,##0.00", dec("98765.4"), "98.765,40"},
        {"#,###0.000 groups with three decimals", "#,###0.000", dec("1234.5"), "1.234,500"},
        {"single section negative gets a leading minus", "#,##0.00", dec("-5"), "-5,00"},
        {"percentage is not scaled", "0.00 %", dec("12.345"), "12,35 %"},
        {"percentage of a negative", "0.00 %", dec("-3.1"), "-3,10 %"},
        {"zero padding to six digits", "000000", Value::integer(42), "000042"},
        {"zero padding keeps longer numbers", "000000", Value::integer(1234567), "1234567"},
        {"literal text before the number", "Total:,0", Value::integer(12345), "Total:12.345"},
        {"quoted literal", "'R$ '#,0.00", dec("10"), "R$ 10,00"},
        {"optional decimals drop trailing zeros", "#,0.##", dec("3.10"), "3,1"},
        {"zero section", "#,0.00;-#,0.00;'zero'", dec("0.001"), "zero"},
        {"huge amount stays exact", "#,0.00", dec("12345678901234567.125"), "12.345.678.901.234.567,13"},
        {"date and time", "dd/mm/yyyy hh:nn", Value::dateTime(when), "05/03/2024 14:07"},
        {"mm after hh means minutes", "hh:mm", Value::dateTime(when), "14:07"},
        {"short date parts", "d/m/yy", Value::dateTime(when), "5/3/24"},
        {"month name in Portuguese", "dd 'de' mmmm 'de' yyyy", Value::dateTime(when), "05 de março de 2024"},
        {"null prints nothing", "#,0.00", Value(), ""},
        {"string ignores a number format", "#,0.00", Value::string("ABC"), "ABC"},
        {"no format: decimal with the locale's comma", "", dec("30.50"), "30,5"},
        {"no format: integer without grouping", "", Value::integer(123456), "123456"},
        {"no format: float to fifteen digits", "", Value::floating(0.1 + 0.2), "0,3"},
        {"no format: date without time", "", Value::dateTime(QDateTime(QDate(2024, 1, 2), QTime(0, 0))), "02/01/2024"},
        {"no format: date with time", "", Value::dateTime(when), "05/03/2024 14:07:09"},
    };
    for (const FormatCase& c : cases) {
        // Names the case in a failure message; as the check is an EXPECT, the remaining cases
        // still run.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DisplayFormat(QString::fromUtf8(c.pattern)).format(c.value).toStdString(), c.expected);
    }
}

TEST(DisplayFormat, UsesTheLocaleSeparators)
{
    // The pattern stays the same and just the symbols change, so 1.234,50 becomes 1,234.50.
    const NumberSymbols english = NumberSymbols::of(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(DisplayFormat("#,0.00;-#,0.00").format(dec("-1234.5"), english), "-1,234.50");
}

TEST(Decimal, AddsSubtractsAndDividesExactly)
{
    Decimal sum;
    // A thousand additions of a binary 0.1 would drift; here the sum is exact and keeps the two
    // decimals of its terms.
    for (int i = 0; i < 1000; ++i)
        sum += *Decimal::parse(u"0.10");
    EXPECT_EQ(sum.toString(), "100.00");

    // The result takes the finer scale of the two: 1234.560 - 1234.565 = -0.005. A product adds
    // the scales, so one decimal times one decimal gives -0.50.
    EXPECT_EQ((*Decimal::parse(u"1234.56") - *Decimal::parse(u"1234.565")).toString(), "-0.005");
    EXPECT_EQ((*Decimal::parse(u"2.5") * *Decimal::parse(u"-0.2")).toString(), "-0.50");
    // A mean whose exact value lies just below a half must not round up.
    const Decimal mean = Decimal::fromInteger(1).divided(Decimal::fromInteger(3));
    EXPECT_EQ(DisplayFormat("0.00").formatNumber(mean, NumberSymbols{}), "0,33");
    // As a double this text is indistinguishable from 0.015 and would round up to 0,02; the exact
    // digits keep it under the half.
    const Decimal below = *Decimal::parse(u"0.014999999999999999999");
    EXPECT_EQ(DisplayFormat("0.00").formatNumber(below, NumberSymbols{}), "0,01");
    // A default Decimal is zero, and dividing by it throws instead of yielding some value.
    EXPECT_THROW(Decimal::fromInteger(1).divided(Decimal()), std::domain_error);
}

TEST(Decimal, ComparesAcrossScalesAndRejectsWhatIsNoNumber)
{
    // Equality goes by value, not by digits: 150 at scale 2 equals 15 at scale 1. Comparing bare
    // digits would also put -1999 below -2 in the next check.
    EXPECT_EQ(*Decimal::parse(u"1.50"), *Decimal::parse(u"1.5"));
    EXPECT_LT(*Decimal::parse(u"-2"), *Decimal::parse(u"-1.999"));
    EXPECT_GT(*Decimal::parse(u"0.000000000000000001"), Decimal());
    // Input takes a dot alone as decimal mark, with no exponent; the Brazilian comma belongs to
    // the output.
    for (const char16_t* bad : {u"", u"-", u"1,5", u"1e3", u"1.2.3", u"abc"})
        EXPECT_FALSE(Decimal::parse(bad).has_value()) << QString::fromUtf16(bad).toStdString();
    // Where parse() answers with an empty optional, Value::decimal throws on the same kind of
    // text.
    EXPECT_THROW(Value::decimal(QStringView(u"12x")), std::invalid_argument);
}
