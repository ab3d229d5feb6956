/*
 * Checks how numbers, dates and times are read from text and how numbers and dates are written.
 * Text outside the accepted form gives an empty optional, not an exception. The tests call the
 * functions directly and need no data file.
 */
#include "db/dates.h"
#include "db/numbers.h"

#include <gmock/gmock.h>

#include <limits>

namespace velmora::test {

TEST(Numbers, AreReadOnlyInTheFormInWhichTheyAreTyped)
{
    // A digit on one side of the point is enough. Fifteen digits are read and sixteen are not; a
    // double holds whole numbers of fifteen digits exactly.
    const std::pair<const char*, std::optional<double>> cases[]{
        {"1500", 1500},
        {"-85.5", -85.5},
        {"0.", 0},
        {".5", 0.5},
        {"999999999999999", 999999999999999},
        {"1000000000000000", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+1", std::nullopt},
        {"1e9", std::nullopt},
        {"1,5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"１２", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, number] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(db::readNumber(QString(text)), number);
    }
    // The lowest int is accepted and one above the highest refused; 12.0 is refused for its point,
    // although its value is whole.
    EXPECT_EQ(db::readWhole(u"-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(db::readWhole(u"2147483648"), std::nullopt);
    EXPECT_EQ(db::readWhole(u"12.0"), std::nullopt);
}

TEST(Numbers, AreWrittenShortAndNeverWithAnExponent)
{
    // Fifteen significant digits are kept, which hides the residue of 0.1 + 0.2 and turns
    // 123456789012345678 into 123456789012346000.
    const std::pair<double, const char*> cases[]{
        {0, "0"},           {-0.0, "0"},    {1e6, "1000000"},    {1.005, "1.005"},
        {0.1 + 0.2, "0.3"}, {85.5, "85.5"}, {1e-7, "0.0000001"}, {123456789012345678, "123456789012346000"},
    };
    for (const auto& [number, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(db::numberText(number), text);
        // Zero is left out of the sign rule, since a negative zero is written without a minus.
        EXPECT_EQ(db::numberText(-number), number == 0 ? QString(text) : '-' + QString(text));
    }
    // Rounding the largest doubles to 15 digits leaves the range of doubles, and they were written "inf".
    EXPECT_EQ(db::numberText(std::numeric_limits<double>::max()), "17976931348623157" + QString(292, '0'));
}

TEST(Dates, AreReadOnlyInTheFormInWhichTheyAreWritten)
{
    for (const char* text : {"2024-02-29", "0001-01-01", "9999-12-31"})
        EXPECT_EQ(db::dateText(db::readDate(text).value()), text);
    // Full-width digits are refused too, though they are digits to Unicode.
    for (const char* text : {"2023-02-29", "2024-2-29", "2024-02-29 ", " 2024-02-29", "20240229", "2024/02/29",
                             "2024-02-29T00:00:00", "+2024-02-29", "-001-01-01", "２０２４-02-29", ""})
        EXPECT_EQ(db::readDate(text), std::nullopt) << text;
    EXPECT_EQ(db::readTime("23:59:59"), QTime(23, 59, 59));
    for (const char* text : {"24:00:00", "9:05:00", "09:05", "09:05:00.000", "09:05:60"})
        EXPECT_EQ(db::readTime(text), std::nullopt) << text;
}

} // namespace velmora::test
