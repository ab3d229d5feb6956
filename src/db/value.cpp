/*
 * Brings values of many C++ types into the few forms that are stored, and gives them back as text.
 * The constructors delegate until a whole number, a double or a text is reached.
 */
#include "db/value.h"

#include "db/dates.h"

namespace velmora::db {

Value::Value(bool flag)
    : Value(flag ? 1 : 0)
{
}

Value::Value(int whole)
    : Value(qint64(whole))
{
}

Value::Value(qint64 whole)
    : m_stored(whole)
{
}

Value::Value(double number)
    : m_stored(number)
{
}

// The value is a double from here on, so exact arithmetic has to be finished before.
Value::Value(const Decimal& number)
    : Value(number.toDouble())
{
}

// Without this overload a literal would become a bool, which C++ prefers to a conversion through
// QString.
Value::Value(const char* text)
    : Value(QString::fromUtf8(text))
{
}

Value::Value(QString text)
    : m_stored(std::move(text))
{
}

Value::Value(QDate date)
    : Value(dateText(date))
{
}

Value::Value(const QDateTime& moment)
    : Value(momentText(moment))
{
}

QString Value::text() const
{
    if (const auto* whole = std::get_if<qint64>(&m_stored))
        return QString::number(*whole);
    if (const auto* number = std::get_if<double>(&m_stored))
        return numberText(*number);
    const auto* text = std::get_if<QString>(&m_stored);
    return text ? *text : QString();
}

QString trimmed(QStringView text)
{
    // The comparison adds the control characters that isSpace does not count, such as a zero.
    const auto isBlank = [](QChar c) { return c <= ' ' || c.isSpace(); };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text.toString();
}

} // namespace velmora::db
