#pragma once
// Exact decimal numbers for amounts: sums and differences of money never go
// through binary floating point, and rounding is half away from zero, as the
// database rounds.

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>
#include <string>

namespace korva {

class Decimal {
public:
    // Digits kept after the point; longer inputs and quotients are truncated
    // there, which keeps any later rounding to fewer places exact.
    static constexpr int kMaxScale = 18;

    Decimal() = default;
    static Decimal fromInteger(long long value);
    // units / 10^scale: fromUnits(123456, 2) is 1234.56. Scale 0..kMaxScale.
    static Decimal fromUnits(long long units, int scale);
    // The shortest text that reads back as the same double ("0.1", not
    // 0.1000000000000000055...). Throws std::invalid_argument for NaN or infinity.
    static Decimal fromDouble(double value);
    // "-1234.56", "+7", ".5"; no exponent, no grouping. nullopt when the text
    // is no number or does not fit.
    static std::optional<Decimal> parse(QStringView text);

    int scale() const { return scale_; }
    bool isZero() const { return units_ == 0; }
    bool isNegative() const { return units_ < 0; }

    Decimal operator-() const;
    // Throw std::overflow_error when the result leaves the range (about 1e20
    // at full scale).
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    // Quotient truncated toward zero at `scale` places; throws
    // std::domain_error on a zero divisor.
    Decimal divided(const Decimal& divisor, int scale = kMaxScale) const;
    // Rounded half away from zero to `places` decimals (0..kMaxScale).
    Decimal rounded(int places) const;

    // Plain text with '.' and exactly scale() decimals: "-1234.50".
    QString toString() const;
    double toDouble() const;
    // Whole part, truncated toward zero; throws std::overflow_error beyond long long.
    long long toInteger() const;
    // The magnitude's digits with exactly `places` decimals, no point or sign:
    // 12.3 with places 2 gives "1230". Rounds half away from zero.
    std::string magnitudeDigits(int places) const;

    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    Decimal(__int128 units, int scale) : units_(units), scale_(scale) {}
    Decimal withScale(int scale) const; // exact upscale or truncating downscale

    __int128 units_ = 0; // value = units_ / 10^scale_
    int scale_ = 0;
};

} // namespace korva
