// Any text through the readers of dates and times, and as a date literal of a filter.

#include "db/dates.h"
#include "db/condition.h"
#include "fuzz.h"
#include "os/error.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const db::Columns columns = fuzz::sampleColumns();
    const QString text = fuzz::textOf(data, size);

    // A date or time counts only in the one form in which it is written.
    if (const auto date = db::readDate(text); date && (!date->isValid() || db::dateText(*date) != text))
        fuzz::fail("a date read from another form", text);
    if (const auto time = db::readTime(text); time && (!time->isValid() || db::timeText(*time) != text))
        fuzz::fail("a time read from another form", text);

    for (const char* column : {"d", "m"}) {
        try {
            const db::Condition condition = db::parse(db::atLeast(column, text), columns);
            // Accepted: a day, or a day and a time of day.
            const QString day = text.section(' ', 0, 0);
            if (!db::readDate(day) || (text.contains(' ') && !db::readTime(text.section(' ', 1))))
                fuzz::fail("a date literal accepted that is no date", text);
            (void)db::rowsThatMeet(condition, columns);
        } catch (const Error&) {
            if (db::readDate(text))
                fuzz::fail("a date refused", text);
        }
    }
    return 0;
}
