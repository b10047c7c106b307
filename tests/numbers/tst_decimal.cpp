// The exact decimal of amounts: sums, differences and quotients without
// binary floating point, and the texts it accepts.
#include "numbers/decimal.h"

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
