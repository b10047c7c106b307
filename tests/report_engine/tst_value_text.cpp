// A field value as text: the display format for numbers and dates, the
// value's own text when there is no format, nothing for null.
#include "report_engine/value_text.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <stdexcept>

using namespace korva;
using namespace korva::report;

namespace {

// The text is written with a decimal point, whatever symbols the value is later printed with.
Value dec(const char* text) { return Value::decimal(QString::fromLatin1(text)); }

} // namespace

// Two rows depend on how binary floats are read. 2.675 is stored slightly below that number, so
// rounding the stored value would give 2,67, while rounding its shortest decimal text gives 2,68.
// 0.1 + 0.2 is stored as 0.30000000000000004, and cutting it to fifteen digits brings back 0,3.
TEST(ValueText, EachKindOfValueThroughItsFormatOrItsOwnText)
{
    const NumberSymbols brazil = NumberSymbols::of();
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    const struct {
        const char* reason;
        const char* pattern;
        Value value;
        const char* expected;
    } rows[] = {
        {"decimal through a number format", "#,0.00;-#,0.00", dec("-1234.5"), "-1.234,50"},
        {"integer through a number format", "#,0;-#,0", Value::integer(1000), "1.000"},
        {"float rounds on its shortest decimal text", "#,0.00;-#,0.00", Value::floating(2.675), "2,68"},
        {"date through a date format", "dd/mm/yyyy hh:nn", Value::dateTime(when), "05/03/2024 14:07"},
        {"null prints nothing", "#,0.00", Value(), ""},
        {"string ignores a number format", "#,0.00", Value::string("ABC"), "ABC"},
        {"no format: decimal with the locale's comma", "", dec("30.50"), "30,5"},
        {"no format: integer without grouping", "", Value::integer(123456), "123456"},
        {"no format: float to fifteen digits", "", Value::floating(0.1 + 0.2), "0,3"},
        {"no format: date without time", "", Value::dateTime(QDateTime(QDate(2024, 1, 2), QTime(0, 0))), "02/01/2024"},
        {"no format: date with time", "", Value::dateTime(when), "05/03/2024 14:07:09"},
        {"no format: Boolean", "", Value::boolean(true), "True"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        // An empty pattern stands for no format at all. The result is compared as UTF-8 bytes, the
        // encoding of the expected texts.
        EXPECT_EQ(formatValue(r.value, DisplayFormat(QString::fromUtf8(r.pattern)), brazil).toStdString(), r.expected);
    }
    EXPECT_EQ(dec("12.50").toString(), QStringLiteral("12,5")); // the default locale's own text
}

TEST(ValueText, ADecimalValueRejectsWhatIsNoNumber)
{
    // The leading digits must not be accepted on their own: "12x" is refused as a whole and not
    // read as 12.
    EXPECT_THROW(Value::decimal(QStringView(u"12x")), std::invalid_argument);
}
