// The period a statement is compared with: the month before, a year before,
// or the typed one, and the typed period's checks with the run's messages.
#include "reports/sales_result/run/comparison_period.h"
#include "reports/sales_result/run/filter_checks.h"

#include <gtest/gtest.h>

namespace {

using korva::Comparacao;
using korva::DateEntry;
using korva::Period;

// Text that doesn't fit the pattern, or names no real day such as 31/02/2026, gives an invalid
// QDate and no error, so the dates in the tables must be real ones.
QDate d(const char* text) { return QDate::fromString(QLatin1String(text), QStringLiteral("dd/MM/yyyy")); }
Period p(const char* from, const char* to) { return {d(from), d(to)}; }

// Both ends go into one string so that a failed comparison shows readable dates; an invalid date
// would print as nothing on its side of " a ".
std::string text(const Period& x)
{
    return (x.inicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
            x.final.toString(QStringLiteral("dd/MM/yyyy")))
        .toStdString();
}

// Two rules meet in the month cases. A whole month maps to a whole month: 01/02 to 28/02 gives
// 31/01 as its end, where the same day would give 28/01. Otherwise each end keeps its day, cut to
// the length of the month before: 15/03 to 31/03 gives 15/02 to 28/02.
TEST(ComparisonPeriod, previousMonthAndYearBefore)
{
    const struct {
        const char* name;
        Period period;
        Comparacao choice;
        Period expected;
    } cases[] = {
        {"a whole month: the whole month before", p("01/03/2026", "31/03/2026"), Comparacao::MesAnterior,
         p("01/02/2026", "28/02/2026")},
        {"a whole February: all of January", p("01/02/2026", "28/02/2026"), Comparacao::MesAnterior,
         p("01/01/2026", "31/01/2026")},
        {"a whole month across the year", p("01/01/2026", "31/01/2026"), Comparacao::MesAnterior,
         p("01/12/2025", "31/12/2025")},
        {"a whole month into a leap February", p("01/03/2024", "31/03/2024"), Comparacao::MesAnterior,
         p("01/02/2024", "29/02/2024")},
        {"part of a month: the same days", p("10/03/2026", "20/03/2026"), Comparacao::MesAnterior,
         p("10/02/2026", "20/02/2026")},
        {"a day past the month's end is its last", p("15/03/2026", "31/03/2026"), Comparacao::MesAnterior,
         p("15/02/2026", "28/02/2026")},
        {"two whole months shift by one", p("01/02/2026", "31/03/2026"), Comparacao::MesAnterior,
         p("01/01/2026", "28/02/2026")},
        {"one day", p("31/05/2026", "31/05/2026"), Comparacao::MesAnterior, p("30/04/2026", "30/04/2026")},
        {"a year before", p("01/02/2026", "28/02/2026"), Comparacao::AnoAnterior, p("01/02/2025", "28/02/2025")},
        {"29/02 a year before is 28/02", p("01/02/2024", "29/02/2024"), Comparacao::AnoAnterior,
         p("01/02/2023", "28/02/2023")},
        {"a year before across the year", p("15/12/2025", "15/01/2026"), Comparacao::AnoAnterior,
         p("15/12/2024", "15/01/2025")},
    };
    for (const auto& c : cases) {
        korva::StatementRequest r;
        r.comparacao = int(c.choice);
        const auto got = korva::comparisonPeriod(r, c.period);
        // Ends the test at the first case without a period, since the next line dereferences the
        // result.
        ASSERT_TRUE(got.has_value()) << c.name;
        EXPECT_EQ(text(*got), text(c.expected)) << c.name;
    }
}

TEST(ComparisonPeriod, noneOrTheTypedPeriod)
{
    // A request left at its defaults asks for no comparison, so the result is empty rather than a
    // period.
    korva::StatementRequest r;
    EXPECT_FALSE(korva::comparisonPeriod(r, p("01/02/2026", "28/02/2026")).has_value());
    r.comparacao = int(Comparacao::OutroPeriodo);
    r.compararInicial = DateEntry::of(d("01/07/2025"));
    r.compararFinal = DateEntry::of(d("31/07/2025"));
    // The typed dates come back unchanged; the statement's own period, February 2026, has no
    // influence on them.
    EXPECT_EQ(text(*korva::comparisonPeriod(r, p("01/02/2026", "28/02/2026"))), "01/07/2025 a 31/07/2025");
}

// The order check refuses only a start after the end, so equal dates pass as a period of one day.
// With choice 1 the typed dates are not looked at, and two empty ones are accepted.
TEST(ComparisonPeriod, theTypedPeriodIsCheckedAsThePeriodIs)
{
    const struct {
        const char* name;
        int choice;
        DateEntry from, to;
        const char* message; // empty: accepted
    } cases[] = {
        {"no date typed", 3, DateEntry::empty(), DateEntry::of(d("31/01/2026")),
         "É necessário informar um período válido!"},
        {"an impossible day", 3, DateEntry::invalid(), DateEntry::of(d("31/01/2026")),
         "Período não informado corretamente!"},
        {"out of order", 3, DateEntry::of(d("31/01/2026")), DateEntry::of(d("01/01/2026")),
         "Data Inicial não pode ser maior que Data Final!"},
        {"one day", 3, DateEntry::of(d("31/01/2026")), DateEntry::of(d("31/01/2026")), ""},
        {"dates left empty count only for another period", 1, DateEntry::empty(), DateEntry::empty(), ""},
    };
    for (const auto& c : cases) {
        korva::StatementRequest r;
        r.comparacao = c.choice;
        r.compararInicial = c.from;
        r.compararFinal = c.to;
        const auto refusal = korva::checkComparison(r);
        // No refusal is turned into an empty string, so one comparison covers accepted and refused
        // cases; toStdString gives UTF-8, which the accented messages must match byte for byte.
        EXPECT_EQ(refusal ? refusal->text.toStdString() : std::string(), c.message) << c.name;
        // Accepted cases hold no refusal, so its kind can be read only here.
        if (refusal) {
            EXPECT_EQ(refusal->kind, korva::NoticeKind::Information) << c.name;
        }
    }
}

} // namespace
