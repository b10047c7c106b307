/*
 * Checks how far the local clock may be from the server's before the two count as disagreeing, on
 * both sides of the limit and across a month end.
 */
#include "module/module_state.h"

#include <gtest/gtest.h>

TEST(Clocks, ToleranceIsAnEighthOfADayEitherWay)
{
    const QDateTime server(QDate(2026, 12, 15), QTime(10, 0, 0));
    struct Row {
        const char* reason;
        // Negative when the local clock is behind. An eighth of a day is 3 hours, or 10800
        // seconds: that difference still agrees and 10801 does not, in either direction.
        qint64 localMinusServerSecs;
        bool agree;
    };
    const Row rows[] = {
        {.reason = "same time", .localMinusServerSecs = 0, .agree = true},
        {.reason = "exactly three hours behind", .localMinusServerSecs = -3 * 3600, .agree = true},
        {.reason = "exactly three hours ahead", .localMinusServerSecs = 3 * 3600, .agree = true},
        {.reason = "three hours and a second behind", .localMinusServerSecs = -(3 * 3600 + 1), .agree = false},
        {.reason = "three hours and a second ahead", .localMinusServerSecs = 3 * 3600 + 1, .agree = false},
        {.reason = "a day apart", .localMinusServerSecs = 24 * 3600, .agree = false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reason);
        EXPECT_EQ(korva::clocksAgree(server, server.addSecs(r.localMinusServerSecs)), r.agree);
    }
    // Across midnight and a month end the day count still carries the date.
    EXPECT_TRUE(
        korva::clocksAgree(QDateTime(QDate(2026, 11, 30), QTime(23, 0)), QDateTime(QDate(2026, 12, 1), QTime(1, 59))));
}
