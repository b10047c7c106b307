#pragma once
// Dates between text, day counts and QDateTime, as the module writes them:
// the short date format is dd/mm/yyyy; a day count is days since 30/12/1899
// with the time of day as the fraction. Dates from the database are calendar
// values (timestamp without time zone): they are kept as UTC date-times, so
// that every day has its midnight whatever the machine's zone, and reading
// one asks the system nothing.

#include <QDateTime>
#include <QString>

namespace korva {

// A day and time of the calendar, in no time zone.
QDateTime calendarDateTime(const QDate& date, const QTime& time = QTime(0, 0));

// dd/mm/yyyy, followed by hh:mm:ss when the time is not midnight.
QString dateTimeToShortText(const QDateTime& dt);
// yyyy-mm-dd hh:mm:ss: what the server reads under any date style.
QString dateTimeToSqlText(const QDateTime& dt);
// Reads the server's ISO output and dd/mm/yyyy [hh:mm[:ss]] as a calendar
// value; invalid on failure.
QDateTime parseDateTimeText(const QString& text);

double dateTimeToDays(const QDateTime& dt);
QDateTime daysToDateTime(double days);

} // namespace korva
