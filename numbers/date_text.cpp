/*
 * Converts date-times to display text, SQL text and fractional day counts, and back. Parsing tries
 * fixed formats in turn, and the day-count functions share one day zero so that they mirror each
 * other.
 */
#include "numbers/date_text.h"

#include <cmath>

namespace korva {

namespace {

const QDate kDayZero(1899, 12, 30);

} // namespace

QString dateTimeToShortText(const QDateTime& dt)
{
    if (dt.time() == QTime(0, 0))
        return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
    return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

QString dateTimeToSqlText(const QDateTime& dt)
{
    return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QDateTime parseDateTimeText(const QString& text)
{
    const QString t = text.trimmed();
    static const char* const formats[] = {
        "yyyy-MM-dd hh:mm:ss.zzz", "yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd",
        "dd/MM/yyyy hh:mm:ss",     "dd/MM/yyyy hh:mm",    "dd/MM/yyyy",
        "dd.MM.yyyy hh:mm:ss",     "dd.MM.yyyy",
    };
    // Each format must match the whole trimmed text, so a date with a time is not cut down to its
    // date.
    for (const char* f : formats) {
        QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
        if (dt.isValid())
            return dt;
    }
    // Fractions of a second of any length from timestamp columns.
    if (t.size() > 19 && t.at(19) == QLatin1Char('.')) {
        QDateTime dt = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // The text from the point on is read as a fraction: ".123456" adds 123 ms, and ".9996"
        // rounds to 1000 ms and carries into the next second.
        if (dt.isValid())
            return dt.addMSecs(qRound(t.mid(19).toDouble() * 1000.0));
    }
    return {};
}

double dateTimeToDays(const QDateTime& dt)
{
    const double days = static_cast<double>(kDayZero.daysTo(dt.date()));
    return days + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime daysToDateTime(double days)
{
    // floor keeps the time part non-negative before day zero: -0.25 becomes day -1 plus 0.75,
    // which is 29/12/1899 18:00.
    const double whole = std::floor(days);
    const qint64 msecs = std::llround((days - whole) * 86400000.0);
    return QDateTime(kDayZero.addDays(static_cast<qint64>(whole)), QTime(0, 0)).addMSecs(msecs);
}

} // namespace korva
