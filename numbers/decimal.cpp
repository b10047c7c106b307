/*
 * Holds a decimal as a signed 128-bit count of units and a scale, and computes on those integers.
 * Sums first bring both operands to the finer scale, products add the scales, and quotients are
 * built digit by digit. Rounding and division work on the unsigned magnitude and put the sign back
 * at the end. Results out of range throw through overflow(), while parse() answers nullopt.
 */
#include "numbers/decimal.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace korva {

namespace {

using u128 = unsigned __int128;

// 10^38 is the largest power of ten below 2^127 (about 1.7 * 10^38), the last one that converts to
// __int128 unchanged.
constexpr int kMaxDigits = 38;

constexpr u128 powerOfTen(int n)
{
    u128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Negates in unsigned arithmetic, so the most negative value gives 2^127 where a signed negation
// would overflow.
u128 magnitude(__int128 v) { return v < 0 ? u128(0) - u128(v) : u128(v); }

[[noreturn]] void overflow() { throw std::overflow_error("Valor decimal fora do intervalo suportado"); }

__int128 signedFrom(u128 mag, bool negative)
{
    // The bound is 2^127 - 1 for both signs, so a magnitude of 2^127 is refused even for a
    // negative result.
    if (mag > u128(~(__int128(1) << 127)))
        overflow();
    return negative ? -__int128(mag) : __int128(mag);
}

__int128 timesPowerOfTen(__int128 v, int n)
{
    __int128 r = 0;
    // The exponent is tested first: a power beyond 10^38 would not survive the cast to the signed
    // type.
    if (n > kMaxDigits || __builtin_mul_overflow(v, __int128(powerOfTen(n)), &r))
        overflow();
    return r;
}

std::string digitsOf(u128 v)
{
    // The largest 128-bit value has 39 digits. They are written from the end backwards, and the
    // do-while leaves one "0" for zero.
    char buf[48];
    int i = sizeof buf;
    do {
        buf[--i] = char('0' + int(v % 10));
        v /= 10;
    } while (v != 0);
    return std::string(buf + i, buf + sizeof buf);
}

} // namespace

Decimal Decimal::fromInteger(long long value) { return Decimal(__int128(value), 0); }

Decimal Decimal::fromUnits(long long units, int scale)
{
    return Decimal(__int128(units), std::clamp(scale, 0, kMaxScale));
}

Decimal Decimal::fromDouble(double value)
{
    char buf[400];
    // Fixed notation, since parse() knows no exponent. NaN and infinity come out as words, which
    // parse() refuses.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc())
        throw std::invalid_argument("Número de ponto flutuante sem representação decimal");
    auto parsed = parse(QString::fromLatin1(buf, int(end - buf)));
    // A finite value too large for the units, such as 1e39, ends here as well.
    if (!parsed)
        throw std::invalid_argument("Número de ponto flutuante sem representação decimal");
    return *parsed;
}

// Collects the digits into units and counts those after the point: "-12.50" gives units -1250 at
// scale 2, so written zeros stay in the scale.
std::optional<Decimal> Decimal::parse(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    u128 units = 0;
    int scale = 0;
    bool anyDigit = false;
    bool afterPoint = false;
    const u128 limit = u128(~(__int128(1) << 127)) / 10;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        anyDigit = true;
        // The character test has already run, so a stray letter after the eighteenth decimal still
        // refuses the whole text.
        if (afterPoint && scale == kMaxScale)
            continue; // truncated: later rounding to fewer places stays exact
        if (units > limit)
            return std::nullopt;
        units = units * 10 + u128(c.unicode() - u'0');
        if (afterPoint)
            ++scale;
    }
    if (!anyDigit)
        return std::nullopt;
    return Decimal(negative ? -__int128(units) : __int128(units), scale);
}

Decimal Decimal::withScale(int scale) const
{
    if (scale == scale_)
        return *this;
    if (scale > scale_)
        return Decimal(timesPowerOfTen(units_, scale - scale_), scale);
    return Decimal(units_ / __int128(powerOfTen(scale_ - scale)), scale);
}

Decimal Decimal::operator-() const { return Decimal(-units_, scale_); }

Decimal Decimal::operator+(const Decimal& other) const
{
    // The finer scale wins, so no digit is lost: 1.5 + 0.25 becomes 150 + 25 = 175 at scale 2.
    const int s = std::max(scale_, other.scale_);
    __int128 r = 0;
    const __int128 a = scale_ == s ? units_ : withScale(s).units_;
    const __int128 b = other.scale_ == s ? other.units_ : other.withScale(s).units_;
    if (__builtin_add_overflow(a, b, &r))
        overflow();
    return Decimal(r, s);
}

Decimal Decimal::operator-(const Decimal& other) const { return *this + (-other); }

Decimal Decimal::operator*(const Decimal& other) const
{
    Decimal a = *this;
    Decimal b = other;
    __int128 r = 0;
    // 1000 * 1000, both at scale 18, is 10^21 * 10^21 = 10^42 units. Two digits dropped from each
    // operand bring it to 10^38 at scale 32, which fits and is then cut to scale 18.
    while (__builtin_mul_overflow(a.units_, b.units_, &r)) {
        // Give up the last digit of the finer operand until the product fits.
        Decimal& finer = a.scale_ >= b.scale_ ? a : b;
        // The finer operand at scale 0 means both are whole numbers, with no decimals left to give
        // up.
        if (finer.scale_ == 0)
            overflow();
        finer = finer.withScale(finer.scale_ - 1);
    }
    Decimal product(r, a.scale_ + b.scale_);
    return product.scale_ > kMaxScale ? product.withScale(kMaxScale) : product;
}

Decimal Decimal::divided(const Decimal& divisor, int scale) const
{
    if (divisor.isZero())
        throw std::domain_error("Divisão por zero");
    scale = std::clamp(scale, 0, kMaxScale);
    Decimal d = divisor;
    // Keep ten times the divisor inside the range for the long division.
    while (magnitude(d.units_) > u128(~(__int128(1) << 127)) / 10 && d.scale_ > 0)
        d = d.withScale(d.scale_ - 1);
    const u128 b = magnitude(d.units_);
    // 1.00 / 3 at 4 places: A is 100, B is 3, shift is 0 + 4 - 2 = 2. The first quotient 33 gains
    // two digits and becomes 3333, which is 0.3333.
    const int shift = d.scale_ + scale - scale_; // result units = A * 10^shift / B
    u128 a = magnitude(units_);
    // Cutting the dividend before dividing gives the same whole quotient as cutting afterwards.
    if (shift < 0)
        a /= powerOfTen(-shift); // at most scale_ places
    u128 q = a / b;
    u128 rem = a % b;
    for (int i = 0; i < shift; ++i) {
        if (q > u128(~(__int128(1) << 127)) / 10)
            overflow();
        rem *= 10;
        q = q * 10 + rem / b;
        rem %= b;
    }
    return Decimal(signedFrom(q, (units_ < 0) != (d.units_ < 0)), scale);
}

Decimal Decimal::rounded(int places) const
{
    places = std::clamp(places, 0, kMaxScale);
    if (places >= scale_)
        return withScale(places);
    const u128 unit = powerOfTen(scale_ - places);
    const u128 mag = magnitude(units_);
    // 1.25 to one place: 125 / 10 is 12 with 5 left, twice 5 reaches 10, so q becomes 13. The sign
    // is put back later, so -1.25 gives -1.3.
    u128 q = mag / unit;
    if ((mag % unit) * 2 >= unit)
        ++q;
    return Decimal(signedFrom(q, units_ < 0), places);
}

std::string Decimal::magnitudeDigits(int places) const
{
    std::string digits = digitsOf(magnitude(rounded(places).units_));
    // Keeps at least one digit before the point: 0.05 at 2 places is "5", padded to "005". Callers
    // find the point by counting `places` from the end.
    if (digits.size() < std::size_t(places) + 1)
        digits.insert(0, std::size_t(places) + 1 - digits.size(), '0');
    return digits;
}

QString Decimal::toString() const
{
    std::string digits = magnitudeDigits(scale_);
    if (scale_ > 0)
        digits.insert(digits.size() - std::size_t(scale_), 1, '.');
    if (units_ < 0)
        digits.insert(0, 1, '-');
    return QString::fromLatin1(digits.data(), qsizetype(digits.size()));
}

// The double nearest to the exact value, read from its own text: never
// through the C library, whose decimal point follows the process's locale.
double Decimal::toDouble() const
{
    const QByteArray text = toString().toLatin1();
    double value = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), value);
    return value;
}

long long Decimal::toInteger() const
{
    const __int128 whole = units_ / __int128(powerOfTen(scale_));
    if (whole > __int128(std::numeric_limits<long long>::max()) ||
        whole < __int128(std::numeric_limits<long long>::min()))
        overflow();
    return static_cast<long long>(whole);
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const
{
    // Zero counts as not negative here, and integer units have no negative zero.
    if ((units_ < 0) != (other.units_ < 0))
        return units_ < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
    // Whole part and the fraction widened to the full scale both fit, so
    // neither side needs a rescale that could overflow.
    auto split = [](const Decimal& d) {
        const u128 unit = powerOfTen(d.scale_);
        const u128 mag = magnitude(d.units_);
        // 1.5 and 1.50 both split into (1, 5 * 10^17), so they compare equal whatever their
        // scales.
        return std::pair(mag / unit, (mag % unit) * powerOfTen(kMaxScale - d.scale_));
    };
    const auto mine = split(*this);
    const auto theirs = split(other);
    const auto byMagnitude = mine <=> theirs;
    // Between two negatives the larger magnitude is the smaller number, so the order is turned
    // round.
    return units_ < 0 ? 0 <=> byMagnitude : byMagnitude;
}

} // namespace korva
