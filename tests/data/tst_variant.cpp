/*
 * Checks how values turn into text and back, with no database involved. Variant has two text
 * forms, one for people (decimal comma, day first) and one for the server (decimal point, year
 * first), and the tables here hold both to exact strings. The date tests go round between text,
 * QDateTime and a count of days with a fraction. The last one switches the process's time zone
 * through TZ for each row, so it has to put the old setting back for whatever runs after it.
 */
#include "data/variant.h"
#include "numbers/date_text.h"

#include <gtest/gtest.h>

#include <ctime>

using korva::Variant;

TEST(Variant, TextForPeopleUsesTheLocaleAndForTheServerAPoint)
{
    struct Row {
        const char* reason;
        Variant value;
        const char* people;
        const char* server;
    };
    const QDateTime noon = korva::calendarDateTime(QDate(2026, 3, 15), QTime(12, 30, 5));
    const QDateTime midnight = korva::calendarDateTime(QDate(2026, 3, 15));
    // A currency is a whole number of ten-thousandths: 125000 is 12.5 and -12345678 is -1234.5678.
    // An exact decimal keeps its written scale for the server, 30.50, and loses the trailing zero
    // only for people.
    const Row rows[] = {
        {"integer", Variant::fromInt(42), "42", "42"},
        {"double with fraction", Variant::fromDouble(1234.5), "1234,5", "1234.5"},
        {"double shortest form", Variant::fromDouble(0.1), "0,1", "0.1"},
        {"currency keeps four decimals at most", Variant::fromCurrency(-12345678), "-1234,5678", "-1234.5678"},
        {"currency drops trailing zeros", Variant::fromCurrency(125000), "12,5", "12.5"},
        {"exact decimal drops trailing zeros for people", Variant::fromDecimal(QStringLiteral("30.50")), "30,5",
         "30.50"},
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
    // Strings are read as people write them, with a comma, while exact decimals hold a point.
    EXPECT_DOUBLE_EQ(Variant::fromString(QStringLiteral("12,5")).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(Variant::fromDecimal(QStringLiteral("1234.56")).toDouble(), 1234.56);
    EXPECT_EQ(Variant::fromDecimal(QStringLiteral("7")).toInt(), 7);
    EXPECT_EQ(Variant::fromDouble(2.5).toInt(), 2); // half to even, as the host platform rounds
    // Null does not pass for zero: asking it for a number throws, just as text that is no number
    // does.
    EXPECT_THROW((void)Variant::null().toDouble(), std::invalid_argument);
    EXPECT_THROW((void)Variant::fromString(QStringLiteral("abc")).toInt(), std::invalid_argument);
    EXPECT_TRUE(Variant::fromString(QStringLiteral("1")).toBool());
    EXPECT_EQ(Variant::fromString(QStringLiteral("15/03/2026")).toDateTime(),
              korva::calendarDateTime(QDate(2026, 3, 15)));
}

TEST(Variant, TagsSurviveAndFlagsMakeANewTag)
{
    // withTag puts the given tag, flag bits included, in place of the value's own. fromInt can
    // likewise store its number under another integer tag, here Byte.
    const Variant byRef = Variant::withTag(Variant::Integer | Variant::ByRef, Variant::fromInt(1));
    EXPECT_EQ(byRef.tag(), Variant::Integer | Variant::ByRef);
    EXPECT_EQ(Variant::fromInt(1, Variant::Byte).tag(), Variant::Byte);
}

TEST(DateText, DayCountsAndTheServersForms)
{
    using korva::calendarDateTime;
    // Day 0 is 30/12/1899 at midnight, so 06:00 on the 31st is one day and a quarter, 1.25. In the
    // next line the .5 is noon.
    EXPECT_DOUBLE_EQ(korva::dateTimeToDays(calendarDateTime(QDate(1899, 12, 31), QTime(6, 0))), 1.25);
    EXPECT_EQ(korva::daysToDateTime(46096.5), calendarDateTime(QDate(2026, 3, 15), QTime(12, 0)));
    const struct {
        // Accepted are year-month-day with dashes and day-month-year with slashes or dots, with
        // seconds optional and outer spaces ignored. Fractions are cut to milliseconds: .123456
        // becomes 123. The day must exist, so 29/02 passes in 2024 and not in 2026, and a zone
        // offset or a T between date and time is refused.
        const char* text;
        QDateTime read; // invalid: refused
    } rows[] = {
        {"2026-03-15 10:30:00", calendarDateTime(QDate(2026, 3, 15), QTime(10, 30))},
        {"2026-03-15 10:30:00.25", calendarDateTime(QDate(2026, 3, 15), QTime(10, 30, 0, 250))},
        {"2026-03-15 10:30:00.123456", calendarDateTime(QDate(2026, 3, 15), QTime(10, 30, 0, 123))},
        {"2026-03-15", calendarDateTime(QDate(2026, 3, 15))},
        {" 15/03/2026 08:05 ", calendarDateTime(QDate(2026, 3, 15), QTime(8, 5))},
        {"15.03.2026 08:05:09", calendarDateTime(QDate(2026, 3, 15), QTime(8, 5, 9))},
        {"29/02/2024", calendarDateTime(QDate(2024, 2, 29))},
        {"15/13/2026", {}},
        {"29/02/2026", {}},
        {"2026-03-15 24:00:00", {}},
        {"2026-03-15 10:30:00-03", {}},
        {"2026-03-15T10:30:00", {}},
        {"2026-3-15", {}},
        {"0000-01-01", {}},
        {"", {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        const QDateTime read = korva::parseDateTimeText(QString::fromLatin1(r.text));
        EXPECT_EQ(read.isValid(), r.read.isValid());
        if (r.read.isValid()) {
            EXPECT_EQ(read, r.read);
            // QDateTime's == compares moments, so the calendar day and the clock time are checked
            // apart from it.
            EXPECT_EQ(read.date(), r.read.date());
            EXPECT_EQ(read.time(), r.read.time());
        }
    }
}

// Days whose local midnight the clocks skip are days all the same: Chile
// skips 06/09/2026 00:00, Brazil skipped 04/11/2018 00:00.
TEST(DateText, EveryDayHasItsMidnightInEveryZone)
{
    // Null when TZ is not set at all, which differs from set but empty; the end of the test needs
    // that to restore the right state.
    const QByteArray zone = qgetenv("TZ");
    const struct {
        const char* zone;
        const char* server;
        const char* shown;
    } rows[] = {
        {"America/Santiago", "2026-09-06 00:00:00", "06/09/2026"},
        {"America/Santiago", "2026-09-06 00:30:00", "06/09/2026 00:30:00"},
        {"America/Sao_Paulo", "2018-11-04 00:00:00", "04/11/2018"},
        {"UTC", "2018-11-04 00:00:00", "04/11/2018"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.zone) + " " + r.server);
        qputenv("TZ", r.zone);
        // The C library takes its zone from TZ when told to, so the new value is applied before
        // any date is read.
        tzset();
        const QDateTime read = korva::parseDateTimeText(QString::fromLatin1(r.server));
        ASSERT_TRUE(read.isValid());
        EXPECT_EQ(korva::dateTimeToShortText(read), QString::fromLatin1(r.shown));
        EXPECT_EQ(korva::dateTimeToSqlText(read), QString::fromLatin1(r.server));
        // 00:30 is 1/48 of a day, which a double cannot hold exactly, so the way back has to round
        // to reach the same time.
        EXPECT_EQ(korva::daysToDateTime(korva::dateTimeToDays(read)), read);
        EXPECT_EQ(korva::Variant::fromString(QString::fromLatin1(r.shown)).toDateTime(), read);
    }
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}
