// Numbers read from text: what the data layer and the export read from
// stored or typed text.
#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>
#include <optional>

using namespace korva;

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
