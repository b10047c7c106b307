/*
 * Converts dates and times to and from text and fractional day counts. parseDateTimeText works by
 * fixed positions: the date fills the first ten characters, a space follows, and timeOfDayMsecs
 * takes the rest. The helpers signal a misfit with -1 or an invalid QDate, which becomes an
 * invalid QDateTime.
 */
#include "numbers/date_text.h"

#include <cmath>

namespace korva {

namespace {

constexpr QDate kDayZero = QDate::fromJulianDay(2415019); // 30/12/1899

// The number written by `count` digits at `at`; -1 when they are not all digits.
int digitsAt(QStringView text, qsizetype at, int count)
{
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

QDate dateOf(int year, int month, int day)
{
    // QDate accepts negative years, so without the first test a -1 from digitsAt would pass as a
    // year; isValid rejects it as month or day.
    return year > 0 && QDate::isValid(year, month, day) ? QDate(year, month, day) : QDate();
}

// yyyy-mm-dd, dd/mm/yyyy or dd.mm.yyyy at the start of `text`.
QDate dateAtStart(QStringView text)
{
    if (text.size() < 10)
        return {};
    if (text[4] == u'-' && text[7] == u'-')
        return dateOf(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QChar separator = text[2];
    if ((separator == u'/' || separator == u'.') && text[5] == separator)
        return dateOf(digitsAt(text, 6, 4), digitsAt(text, 3, 2), digitsAt(text, 0, 2));
    return {};
}

// hh:mm, hh:mm:ss or hh:mm:ss.f... as milliseconds since midnight; -1 when it is none.
qint64 timeOfDayMsecs(QStringView text)
{
    if (text.size() < 5 || text[2] != u':')
        return -1;
    const int hour = digitsAt(text, 0, 2), minute = digitsAt(text, 3, 2);
    int second = 0;
    double fraction = 0;
    if (text.size() > 5) {
        if (text.size() < 8 || text[5] != u':' || (second = digitsAt(text, 6, 2)) < 0)
            return -1;
        if (text.size() > 8) {
            if (text[8] != u'.' || text.size() == 9)
                return -1;
            double scale = 0.1;
            for (qsizetype i = 9; i < text.size(); ++i, scale /= 10) {
                const int digit = digitsAt(text, i, 1);
                if (digit < 0)
                    return -1;
                fraction += digit * scale;
            }
        }
    }
    if (!QTime::isValid(hour, minute, second))
        return -1;
    // Rounding may carry: 23:59:59.9996 gives 86399000 + 1000 = 86400000, and addMSecs in
    // parseDateTimeText then lands on midnight of the next day.
    return (hour * 3600 + minute * 60 + second) * 1000LL + std::llround(fraction * 1000.0);
}

} // namespace

// UTC has no daylight-saving gaps, so every clock time exists and adding milliseconds never skips
// an hour.
QDateTime calendarDateTime(const QDate& date, const QTime& time) { return QDateTime(date, time, Qt::UTC); }

QString dateTimeToShortText(const QDateTime& dt)
{
    const QDate date = dt.date();
    const QTime time = dt.time();
    // Midnight is written as the bare date, so a time of 00:00 does not show in the text.
    if (time == QTime(0, 0))
        return date.toString(u"dd/MM/yyyy");
    return date.toString(u"dd/MM/yyyy") + QLatin1Char(' ') + time.toString(u"hh:mm:ss");
}

QString dateTimeToSqlText(const QDateTime& dt)
{
    return dt.date().toString(u"yyyy-MM-dd") + QLatin1Char(' ') + dt.time().toString(u"hh:mm:ss");
}

QDateTime parseDateTimeText(const QString& text)
{
    const QStringView t = QStringView(text).trimmed();
    const QDate date = dateAtStart(t);
    if (!date.isValid())
        return {};
    if (t.size() == 10)
        return calendarDateTime(date);
    // Index 10 exists here: shorter texts failed in dateAtStart and a length of 10 has returned.
    const qint64 msecs = t[10] == u' ' ? timeOfDayMsecs(t.mid(11)) : -1;
    if (msecs < 0)
        return {};
    return calendarDateTime(date).addMSecs(msecs);
}

double dateTimeToDays(const QDateTime& dt)
{
    const double days = static_cast<double>(kDayZero.daysTo(dt.date()));
    return days + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime daysToDateTime(double days)
{
    // floor, not truncation, keeps the time part positive before day zero: -0.25 splits into day
    // -1 and 0.75, which is 29/12/1899 18:00, matching dateTimeToDays.
    const double whole = std::floor(days);
    const qint64 msecs = std::llround((days - whole) * 86400000.0);
    return calendarDateTime(kDayZero.addDays(static_cast<qint64>(whole))).addMSecs(msecs);
}

} // namespace korva
