#pragma once

#include <QString>

#include <compare>
#include <optional>

/// Numbers as users type and read them. Nothing else in the program turns one into text or back.
namespace velmora::db {

/// Reads digits, with a leading "-" at most. Nothing if the text is anything else, or outside 32 bits.
std::optional<int> readWhole(QStringView text);

/// Reads digits with one "." and a leading "-" at most. Nothing for anything else ("1e9", "nan"), or from 10^15 up.
std::optional<double> readNumber(QStringView text);

/// The shortest general form, of 15 significant digits at most and never with an exponent: 1500, 85.5, 0.
QString numberText(double number);

/// Whether a text is a number, a date, an amount or a telephone number: one that misleads when it is cut off.
bool isFigure(QStringView text);

/// An exact decimal number, for money. Arithmetic that would overflow throws.
class Decimal {
public:
    enum class Halves { AwayFromZero, ToEven };

    Decimal(qint64 whole = 0)
        : m_units(whole)
    {
    }
    Decimal(int whole)
        : m_units(whole)
    {
    }
    Decimal(double) = delete;

    /// Reads what readNumber() reads, if it also survives being stored: 15 significant digits and 15 decimals at most.
    static std::optional<Decimal> read(QStringView text);

    /// The decimal that a stored number stands for: 0.1, not its binary neighbour.
    static Decimal fromStored(double number);

    double toDouble() const;

    /// Without trailing zeros: "1500", "33.3".
    QString text() const;

    /// With exactly so many decimals, halves rounded away from zero: "1500.00".
    QString text(int decimals) const;

    Decimal rounded(int decimals, Halves halves) const;
    Decimal dividedBy100() const { return {m_units, m_scale + 2}; }

    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    friend Decimal operator+(const Decimal& one, const Decimal& other);
    friend Decimal operator-(const Decimal& one, const Decimal& other);
    friend Decimal operator*(const Decimal& one, const Decimal& other);
    friend std::strong_ordering operator<=>(const Decimal& one, const Decimal& other);
    friend bool operator==(const Decimal& one, const Decimal& other) = default;

private:
    __extension__ using Units = __int128;

    Decimal(Units units, int scale);
    static Units product(Units one, Units other);
    Units unitsAt(int scale) const;
    QString textAt(int scale) const;

    // The number is m_units / 10^m_scale, with the smallest scale that holds it.
    Units m_units;
    int m_scale = 0;
};

} // namespace velmora::db
