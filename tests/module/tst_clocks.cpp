#include "module/module_state.h"

#include <gtest/gtest.h>

TEST(Clocks, ToleranceIsAnEighthOfADayEitherWay)
{
    const QDateTime server(QDate(2026, 12, 15), QTime(10, 0, 0));
    struct Row {
        const char* reason;
        qint64 localMinusServerSecs;
        bool agree;
    };
    const Row rows[] = {
        {"same time", 0, true},
        {"exactly three hours behind", -3 * 3600, true},
        {"exactly three hours ahead", 3 * 3600, true},
        {"three hours and a second behind", -(3 * 3600 + 1), false},
        {"three hours and a second ahead", 3 * 3600 + 1, false},
        {"a day apart", 24 * 3600, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reason);
        EXPECT_EQ(korva::clocksAgree(server, server.addSecs(r.localMinusServerSecs)), r.agree);
    }
    // Across midnight and a month end the day count still carries the date.
    EXPECT_TRUE(
        korva::clocksAgree(QDateTime(QDate(2026, 11, 30), QTime(23, 0)), QDateTime(QDate(2026, 12, 1), QTime(1, 59))));
}
