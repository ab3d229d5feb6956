/*
 * Reads and writes numbers as plain decimal text, and calculates exactly with Decimal.
 * splitDigits() decides what form a typed number may have, and the three readers add their own
 * limits of range. A Decimal holds an integer and a scale; operands are brought to a common scale
 * by unitsAt(), and every result passes through the constructor, which reduces it to the smallest
 * scale.
 */
#include "db/numbers.h"

#include "os/error.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace velmora::db {

namespace {

// A double returns any decimal of up to 15 significant digits unchanged.
constexpr int exactDigits = 15;
constexpr double exactLimit = 1e15;

// The parts are views into the text that was read, and must not outlive it.
struct Digits {
    bool negative = false;
    QStringView whole;
    QStringView decimals;
};

std::optional<Digits> splitDigits(QStringView text)
{
    text = text.trimmed();
    Digits digits{.negative = text.startsWith('-')};
    text = text.sliced(digits.negative ? 1 : 0);
    const qsizetype point = text.indexOf('.');
    digits.whole = point < 0 ? text : text.first(point);
    digits.decimals = point < 0 ? QStringView() : text.sliced(point + 1);

    const auto isDigit = [](QChar c) { return c >= '0' && c <= '9'; };
    // ".5" and "5." pass, since one side may be empty, but "." and "-" do not. In "1.2.3" the
    // second point falls among the decimals and is refused.
    if (digits.whole.size() + digits.decimals.size() == 0 || !std::ranges::all_of(digits.whole, isDigit)
        || !std::ranges::all_of(digits.decimals, isDigit))
        return std::nullopt;
    return digits;
}

[[noreturn]] void failTooLarge()
{
    throw Error("数值太大，无法精确计算！");
}

} // namespace

std::optional<int> readWhole(QStringView text)
{
    bool fits = false;
    const int number = text.toInt(&fits);
    // toInt() checks the range; splitDigits() refuses the "+5" that toInt() would accept.
    return fits && splitDigits(text) ? std::optional(number) : std::nullopt;
}

std::optional<double> readNumber(QStringView text)
{
    bool fits = false;
    const double number = text.toDouble(&fits);
    return fits && splitDigits(text) && std::abs(number) <= exactLimit - 1 ? std::optional(number) : std::nullopt;
}

QString numberText(double number)
{
    if (number == 0)
        return "0";
    // Rounding the largest doubles up to 15 digits leaves the range of doubles.
    const double rounded = QString::number(number, 'e', exactDigits - 1).toDouble();
    // Rounding to 15 digits first removes binary noise: 0.1 + 0.2 is written "0.3", not
    // "0.30000000000000004".
    return QString::number(std::isfinite(rounded) ? rounded : number, 'f', QLocale::FloatingPointShortest);
}

bool isFigure(QStringView text)
{
    constexpr qsizetype longestFigure = 32;
    // Judged by form alone: short ASCII words and the empty text pass too.
    return text.size() <= longestFigure && std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

Decimal::Decimal(Units units, int scale)
    : m_units(units)
    , m_scale(scale)
{
    // 1500 units at scale 2 become 15 at scale 0. The defaulted operator== compares the members,
    // so equal numbers must have equal forms.
    for (; m_scale > 0 && m_units % 10 == 0; --m_scale)
        m_units /= 10;
}

std::optional<Decimal> Decimal::read(QStringView text)
{
    auto digits = splitDigits(text);
    if (!digits)
        return std::nullopt;
    while (digits->decimals.endsWith('0'))
        digits->decimals.chop(1);
    if (digits->decimals.size() > exactDigits)
        return std::nullopt;

    Units units = 0;
    for (const QStringView run : {digits->whole, digits->decimals}) {
        for (const QChar digit : run) {
            units = units * 10 + digit.digitValue();
            // Checked after each digit, so the units cannot overflow however long the text is.
            // "1234.50" gives 12345 at scale 1; leading zeros cost nothing.
            if (units >= Units(exactLimit))
                return std::nullopt;
        }
    }
    return Decimal(digits->negative ? -units : units, int(digits->decimals.size()));
}

Decimal Decimal::fromStored(double number)
{
    if (!std::isfinite(number))
        failTooLarge();
    // "-d.dddddddddddddde+xx": the digits are the units, the exponent gives the scale.
    const QString text = QString::number(number, 'e', exactDigits - 1);
    const qsizetype mark = text.indexOf('e');
    // 85.5 is written "8.55000000000000e+01", which gives 855000000000000 units at scale 13,
    // reduced to 855 at scale 1.
    const Decimal digits(text.first(mark).remove('.').toLongLong());
    const int scale = exactDigits - 1 - text.sliced(mark + 1).toInt();
    // From 10^15 up the digits lack zeros at the end: 1e20 has scale -6 and is multiplied by 10
    // six times.
    if (scale < 0)
        return {digits.unitsAt(-scale), 0};
    // Numbers below 10^-16 become zero, which keeps the scale at 30 or less.
    return scale > 2 * exactDigits ? Decimal() : Decimal(digits.m_units, scale);
}

double Decimal::toDouble() const
{
    // Going through the text rounds once, to the nearest double; dividing by a power of ten could
    // round again.
    return text().toDouble();
}

QString Decimal::text() const
{
    return textAt(m_scale);
}

QString Decimal::text(int decimals) const
{
    return rounded(decimals, Halves::AwayFromZero).textAt(decimals);
}

QString Decimal::textAt(int scale) const
{
    QString text;
    // Runs until a digit stands before the point: 5 units at scale 2 give "005", then "0.05". The
    // scale must not be below m_scale, as unitsAt() only scales up.
    for (Units rest = unitsAt(scale); rest != 0 || text.size() <= scale; rest /= 10)
        text.prepend(QChar('0' + std::abs(int(rest % 10))));
    if (scale > 0)
        text.insert(text.size() - scale, '.');
    return m_units < 0 ? '-' + text : text;
}

Decimal Decimal::rounded(int decimals, Halves halves) const
{
    if (m_scale <= decimals)
        return *this;
    const Units step = Decimal(1).unitsAt(m_scale - decimals);
    const Units sign = m_units < 0 ? -1 : 1;
    const Units kept = m_units / step;
    const Units dropped = sign * (m_units % step);
    // 2.345 to two decimals keeps 234 and drops 5 of 10, exactly half: AwayFromZero gives 2.35,
    // ToEven 2.34 because 234 is even. The sign is taken off `dropped`, so negative numbers round
    // alike.
    const bool halfGoesUp = halves == Halves::AwayFromZero || kept % 2 != 0;
    const bool up = dropped > step / 2 || (dropped == step / 2 && halfGoesUp);
    return {up ? kept + sign : kept, decimals};
}

Decimal::Units Decimal::product(Units one, Units other)
{
    Units result = 0;
    if (__builtin_mul_overflow(one, other, &result))
        failTooLarge();
    return result;
}

Decimal::Units Decimal::unitsAt(int scale) const
{
    Units units = m_units;
    for (int reached = m_scale; reached < scale; ++reached)
        units = product(units, 10);
    return units;
}

Decimal operator+(const Decimal& one, const Decimal& other)
{
    const int scale = std::max(one.m_scale, other.m_scale);
    Decimal::Units sum = 0;
    // 1.5 + 0.25 is added as 150 + 25 at scale 2.
    if (__builtin_add_overflow(one.unitsAt(scale), other.unitsAt(scale), &sum))
        failTooLarge();
    return {sum, scale};
}

Decimal operator-(const Decimal& one, const Decimal& other)
{
    return one + other * -1;
}

Decimal operator*(const Decimal& one, const Decimal& other)
{
    return {Decimal::product(one.m_units, other.m_units), one.m_scale + other.m_scale};
}

std::strong_ordering operator<=>(const Decimal& one, const Decimal& other)
{
    // The subtraction aligns the scales, so the sign of its units decides. It can throw on
    // overflow, and so can a comparison.
    return (one - other).m_units <=> 0;
}

} // namespace velmora::db
