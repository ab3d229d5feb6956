// Any text through the readers of typed numbers and amounts, and any stored double through the writers.

#include "db/numbers.h"
#include "fuzz.h"
#include "os/error.h"

#include <cmath>
#include <cstring>

using namespace velmora;
using db::Decimal;

namespace {

void writeStored(double number, const QString& input)
{
    const QString text = db::numberText(number);
    if (!std::isfinite(number))
        return;
    if (text.contains('e') || text.contains("inf") || text.contains("nan"))
        fuzz::fail("a number written with an exponent", input);
    if (std::abs(number) < 1e15) {
        // What is written reads back, and writing that gives the same text.
        const auto back = db::readNumber(text);
        if (!back || db::numberText(*back) != text)
            fuzz::fail("a written number does not read back", text);
    }
    try {
        const Decimal exact = Decimal::fromStored(number);
        (void)exact.text(2);
    } catch (const Error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz::textOf(data, size);

    const auto whole = db::readWhole(text);
    const auto number = db::readNumber(text);
    const auto amount = Decimal::read(text);
    if (whole && (!number || *number != *whole))
        fuzz::fail("a whole number that is no number", text);
    if (amount && !number)
        fuzz::fail("an amount that is no number", text);
    if (number) {
        if (!std::isfinite(*number) || std::abs(*number) >= 1e15)
            fuzz::fail("a number beyond what is stored exactly", text);
        writeStored(*number, text);
    }
    if (amount) {
        // An amount survives being stored as a double and read back, and its own text.
        if (Decimal::fromStored(amount->toDouble()) != *amount)
            fuzz::fail("an amount that does not survive storing", text);
        if (Decimal::read(amount->text()) != *amount)
            fuzz::fail("an amount whose text reads otherwise", text);
        if (std::abs(amount->toDouble() - *number) > std::abs(*number) * 1e-15)
            fuzz::fail("an amount that differs from the number", text);
        try {
            const Decimal sum = *amount + *amount - *amount;
            if (sum != *amount || (*amount * 1) != *amount)
                fuzz::fail("arithmetic", text);
            (void)(*amount * *amount);
            for (const int decimals : {0, 2, 4}) {
                const Decimal away = amount->rounded(decimals, Decimal::Halves::AwayFromZero);
                const Decimal even = amount->rounded(decimals, Decimal::Halves::ToEven);
                if (Decimal::read(amount->text(decimals)) != away)
                    fuzz::fail("a rounded text that is not the rounded amount", text);
                if (away - even > Decimal(1) || even - away > Decimal(1))
                    fuzz::fail("the two roundings far apart", text);
            }
        } catch (const Error&) {
        }
    }

    // The bytes as a stored double, as the data file may hold it.
    if (size >= sizeof(double)) {
        double stored = 0;
        std::memcpy(&stored, data, sizeof stored);
        writeStored(stored, text);
    }
    return 0;
}
