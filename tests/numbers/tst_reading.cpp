// Numbers read from text: what the numeric edit reads from its typed text,
// and what the data layer and the export read from stored or typed text.
#include "numbers/number_text.h"
#include "numbers/numeric_text.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>
#include <optional>

using namespace korva;

TEST(Reading, TheNumericEditReadsDigitsAndTheFirstSeparator)
{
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
        EXPECT_EQ(parseNumericText(r.text, u','), r.expected);
    }
    EXPECT_EQ(parseNumericText(u"1,234.50", u'.'), 1234.5); // a US decimal point
}

TEST(Reading, StoredTextReadsInTheLocaleFormElseTheServers)
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    const struct {
        const char* reason;
        const char* text;
        std::optional<double> number;    // readNumber
        std::optional<double> ungrouped; // readLocaleNumber without grouping (spreadsheet cells)
    } rows[] = {
        {"locale decimal", "12,5", 12.5, 12.5},
        {"blanks around", " 12,5 ", 12.5, 12.5},
        {"grouped", "1.234,5", 1234.5, std::nullopt},
        {"server form when the locale's fails", "1234.5", 1234.5, std::nullopt},
        {"negative", "-3", -3.0, -3.0},
        {"no number", "abc", std::nullopt, std::nullopt},
        {"empty", "", std::nullopt, std::nullopt},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        EXPECT_EQ(readNumber(QString::fromLatin1(r.text), brazil), r.number);
        EXPECT_EQ(readLocaleNumber(QString::fromLatin1(r.text), brazil, Grouping::Rejected), r.ungrouped);
    }
}
