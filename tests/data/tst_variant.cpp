/*
 * Checks the conversions of Variant and of the date functions. A Variant has two text forms:
 * toString for people, with a decimal comma and the day first, and toSqlText for the server, with
 * a point and the year first. Conversions that make no sense throw std::invalid_argument, while
 * date text that can't be read gives an invalid QDateTime.
 */
#include "data/variant.h"
#include "numbers/date_text.h"

#include <gtest/gtest.h>

using korva::Variant;

TEST(Variant, TextForPeopleUsesTheLocaleAndForTheServerAPoint)
{
    struct Row {
        const char* reason;
        Variant value;
        const char* people;
        const char* server;
    };
    const QDateTime noon(QDate(2026, 3, 15), QTime(12, 30, 5));
    const QDateTime midnight(QDate(2026, 3, 15), QTime(0, 0));
    // fromCurrency takes ten-thousandths: 125000 is 12.5 and -12345678 is -1234.5678. An exact
    // decimal keeps its last zero for the server, 30.50, and loses it for people.
    const Row rows[] = {
        {"integer", Variant::fromInt(42), "42", "42"},
        {"double with fraction", Variant::fromDouble(1234.5), "1234,5", "1234.5"},
        {"double shortest form", Variant::fromDouble(0.1), "0,1", "0.1"},
        {"currency keeps four decimals at most", Variant::fromCurrency(-12345678), "-1234,5678", "-1234.5678"},
        {"currency drops trailing zeros", Variant::fromCurrency(125000), "12,5", "12.5"},
        {"exact decimal drops trailing zeros for people", Variant::fromDecimal(QStringLiteral("30.50")), "30,5", "30.50"},
        {"double beyond the exponent form", Variant::fromDouble(1e20), "100000000000000000000", "1e+20"},
        {"date at midnight has no time", Variant::fromDateTime(midnight), "15/03/2026", "2026-03-15 00:00:00"},
        {"date with time", Variant::fromDateTime(noon), "15/03/2026 12:30:05", "2026-03-15 12:30:05"},
        {"string", Variant::fromString(QStringLiteral("abc")), "abc", "abc"},
        {"null", Variant::null(), "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reason);
        EXPECT_EQ(r.value.toString().toStdString(), r.people);
        EXPECT_EQ(r.value.toSqlText().toStdString(), r.server);
    }
}

TEST(Variant, ConversionsAndTheirFailures)
{
    // Text is read as people write it, with a comma; the decimal on the next line is read with a
    // point.
    EXPECT_DOUBLE_EQ(Variant::fromString(QStringLiteral("12,5")).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(Variant::fromDecimal(QStringLiteral("1234.56")).toDouble(), 1234.56);
    EXPECT_EQ(Variant::fromDecimal(QStringLiteral("7")).toInt(), 7);
    EXPECT_EQ(Variant::fromDouble(2.5).toInt(), 2);  // half to even, as the host platform rounds
    // Null does not count as zero. The cast to void drops the result on purpose, since only the
    // exception matters.
    EXPECT_THROW((void)Variant::null().toDouble(), std::invalid_argument);
    EXPECT_THROW((void)Variant::fromString(QStringLiteral("abc")).toInt(), std::invalid_argument);
    EXPECT_TRUE(Variant::fromString(QStringLiteral("1")).toBool());
    EXPECT_EQ(Variant::fromString(QStringLiteral("15/03/2026")).toDateTime(), QDateTime(QDate(2026, 3, 15), QTime(0, 0)));
}

TEST(Variant, TagsSurviveAndFlagsMakeANewTag)
{
    // The tag is a set of bits: ByRef joined to Integer must come back whole, not cut down to the
    // base type.
    const Variant byRef = Variant::withTag(Variant::Integer | Variant::ByRef, Variant::fromInt(1));
    EXPECT_EQ(byRef.tag(), Variant::Integer | Variant::ByRef);
    EXPECT_EQ(Variant::fromInt(1, Variant::Byte).tag(), Variant::Byte);
}

TEST(DateText, DayCountsAndTheServersForms)
{
    // Day 0 is 30 December 1899, so 6:00 on the 31st is one day and a quarter, 1.25.
    EXPECT_DOUBLE_EQ(korva::dateTimeToDays(QDateTime(QDate(1899, 12, 31), QTime(6, 0))), 1.25);
    // The whole part, 46096, is 15 March 2026, and the half day is noon.
    EXPECT_EQ(korva::daysToDateTime(46096.5), QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
    EXPECT_EQ(korva::parseDateTimeText(QStringLiteral("2026-03-15 10:30:00")), QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    // The digits after the point are a fraction of a second: .25 is 250 milliseconds, not 25.
    EXPECT_EQ(korva::parseDateTimeText(QStringLiteral("2026-03-15 10:30:00.25")),
              QDateTime(QDate(2026, 3, 15), QTime(10, 30, 0, 250)));
    EXPECT_FALSE(korva::parseDateTimeText(QStringLiteral("15/13/2026")).isValid());
}
