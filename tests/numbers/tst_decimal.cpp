// The exact decimal of amounts: sums, differences and quotients without
// binary floating point, and the texts it accepts.
#include "numbers/decimal.h"
#include "tests/support/locale.h"

#include <gtest/gtest.h>

#include <QString>

#include <stdexcept>

using korva::Decimal;

TEST(Decimal, AddsSubtractsAndDividesExactly)
{
    Decimal sum;
    for (int i = 0; i < 1000; ++i)
        sum += *Decimal::parse(u"0.10");
    EXPECT_EQ(sum.toString(), "100.00");

    EXPECT_EQ((*Decimal::parse(u"1234.56") - *Decimal::parse(u"1234.565")).toString(), "-0.005");
    EXPECT_EQ((*Decimal::parse(u"2.5") * *Decimal::parse(u"-0.2")).toString(), "-0.50");
    // Quotients are truncated at the full scale; rounding comes later (see the formats).
    EXPECT_EQ(Decimal::fromInteger(1).divided(Decimal::fromInteger(3), 4).toString(), "0.3333");
    EXPECT_THROW(Decimal::fromInteger(1).divided(Decimal()), std::domain_error);
}

TEST(Decimal, ComparesAcrossScalesAndRejectsWhatIsNoNumber)
{
    EXPECT_EQ(*Decimal::parse(u"1.50"), *Decimal::parse(u"1.5"));
    EXPECT_LT(*Decimal::parse(u"-2"), *Decimal::parse(u"-1.999"));
    EXPECT_GT(*Decimal::parse(u"0.000000000000000001"), Decimal());
    for (const char16_t* bad : {u"", u"-", u"1,5", u"1e3", u"1.2.3", u"abc"})
        EXPECT_FALSE(Decimal::parse(bad).has_value()) << QString::fromUtf16(bad).toStdString();
}

// Read from its own text, never through the C library, whose decimal point
// is a comma on a Brazilian workstation ("58.24" read by strtod there is 58).
TEST(Decimal, ToDoubleIsTheNearestDoubleWhateverTheCLocale)
{
    const korva::test::CLibraryNumbers brazil("pt_BR.UTF-8");
    ASSERT_TRUE(brazil.ok()) << "pt_BR.UTF-8 is not installed (scripts/setup generates it)";
    struct Case {
        const char* text;
        double expected;
    };
    for (const Case& c :
         {Case{.text = "58.24", .expected = 58.24}, Case{.text = "70423.1", .expected = 70423.1},
          Case{.text = "-0.005", .expected = -0.005},
          Case{.text = "123456789012.345678", .expected = 123456789012.345678}, Case{.text = "0", .expected = 0.0}}) {
        const auto value = Decimal::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(value->toDouble(), c.expected) << c.text;
    }
    // A sum of decimals is the double of its exact text, not a double sum.
    const Decimal sum = *Decimal::parse(u"0.1") + *Decimal::parse(u"0.2");
    EXPECT_EQ(sum.toDouble(), 0.3);
    EXPECT_NE(0.1 + 0.2, 0.3);
}
