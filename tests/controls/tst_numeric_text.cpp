// The numeric edit's text rules without a widget: what it reads from its
// typed text, and its edit form (no grouping) and display form (grouped).
// Brazilian Portuguese unless a row says otherwise.
#include "controls/numeric_text.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>

using namespace korva;

namespace {

// Dot for grouping and comma for decimals; kUs has them the other way round.
const NumberSymbols kBrazil = NumberSymbols::of(QLocale(QLocale::Portuguese, QLocale::Brazil));
const NumberSymbols kUs = NumberSymbols::of(QLocale(QLocale::English, QLocale::UnitedStates));

} // namespace

TEST(NumericText, TheEditAndDisplayForms)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The halves in these rows, 0.125 and -2.5, are exact in binary, so they test the rounding
    // rule and not a representation error. Rounding comes before grouping: 999.999 becomes 1000.00
    // and only then "1.000,00". The sign is decided after rounding too, so -0.001 shows "0,00".
    const struct {
        const char* reason;
        QString actual;
        const char* expected;
    } rows[] = {
        {"edit: two places", editForm(1234.5, 2, u','), "1234,50"},
        {"display: two places", displayForm(1234.5, 2, kBrazil), "1.234,50"},
        {"edit: no places", editForm(1234.0, 0, u','), "1234"},
        {"display: no places", displayForm(1234.0, 0, kBrazil), "1.234"},
        {"display: millions", displayForm(1234567.0, 0, kBrazil), "1.234.567"},
        {"display: three digits are not grouped", displayForm(123.0, 0, kBrazil), "123"},
        {"edit: negative", editForm(-1234567.891, 2, u','), "-1234567,89"},
        {"display: negative", displayForm(-1234567.891, 2, kBrazil), "-1.234.567,89"},
        {"display: negative, three digits", displayForm(-123.0, 0, kBrazil), "-123"},
        {"edit: rounds half away from zero", editForm(0.125, 2, u','), "0,13"},
        {"edit: negative half rounds away from zero", editForm(-2.5, 0, u','), "-3"},
        {"display: rounding carries into a new group", displayForm(999.999, 2, kBrazil), "1.000,00"},
        {"edit: a negative that rounds to zero has no sign", editForm(-0.001, 2, u','), "0,00"},
        {"edit: negative zero", editForm(-0.0, 0, u','), "0"},
        {"display: beyond twenty digits stays fixed", displayForm(1e20, 0, kBrazil), "100.000.000.000.000.000.000"},
        {"edit: not a number shows zero", editForm(nan, 2, u','), "0,00"},
        {"display: US separators", displayForm(-1234.5, 2, kUs), "-1,234.50"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        // Compared as std::string, so that a failure prints readable text.
        EXPECT_EQ(r.actual.toStdString(), r.expected);
    }
}

// Compares texts, not values, because the edit form rounds: 0.125 is written "0,13", read back as
// 0.13 and written "0,13" again. Entering and leaving the control therefore cannot make the number
// drift.
TEST(NumericText, TheEditFormReadsBackAsTheValueItShows)
{
    const struct {
        double value;
        int decimals;
    } cases[] = {
        {.value = 1234.5, .decimals = 2}, {.value = 1234.0, .decimals = 0}, {.value = -1234567.891, .decimals = 2},
        {.value = 0.125, .decimals = 2},  {.value = -2.5, .decimals = 0},   {.value = 999.999, .decimals = 2},
        {.value = -0.001, .decimals = 2}, {.value = 1e20, .decimals = 0},
    };
    for (const auto& c : cases) {
        const QString edit = editForm(c.value, c.decimals, u',');
        EXPECT_EQ(editForm(parseNumericText(edit, u','), c.decimals, u','), edit) << edit.toStdString();
    }
}

TEST(NumericText, TheEditReadsDigitsAndTheFirstSeparator)
{
    // A minus counts only as the very first character, so even a blank before it makes the number
    // positive. The first separator starts the decimals, and later ones are skipped while their
    // digits stay: "1,2,3" gives 1.23. Without any digit the value is 0.
    const struct {
        const char* reason;
        QString text;
        double expected;
    } rows[] = {
        {"grouped with decimals", QStringLiteral("1.234,56"), 1234.56},
        {"leading minus", QStringLiteral("-12"), -12.0},
        {"trailing minus is skipped", QStringLiteral("12-"), 12.0},
        {"minus after a blank is skipped", QStringLiteral(" -12"), 12.0},
        {"empty", QString(), 0.0},
        {"minus alone", QStringLiteral("-"), 0.0},
        {"second separator skipped, its digits kept", QStringLiteral("1,2,3"), 1.23},
        {"separator first", QStringLiteral(",5"), 0.5},
        {"negative separator first", QStringLiteral("-,5"), -0.5},
        {"separator last", QStringLiteral("12,"), 12.0},
        {"letters skipped", QStringLiteral("a1b2c,3"), 12.3},
        {"dot is grouping, not decimal", QStringLiteral("1.5"), 15.0},
        {"twenty digits", QStringLiteral("12345678901234567890"), 12345678901234567890.0},
        {"beyond double", QStringLiteral("-") + QString(400, u'9'), -std::numeric_limits<double>::infinity()},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        // The comparison is exact: reading must give the same double as the literal, also for
        // twenty digits. The 400 nines exceed the range of a double and give minus infinity, not
        // an error.
        EXPECT_EQ(parseNumericText(r.text, u','), r.expected);
    }
    // The separator is an argument: with a dot as the decimal point, the comma is the character
    // that is skipped.
    EXPECT_EQ(parseNumericText(u"1,234.50", u'.'), 1234.5); // a US decimal point
}
