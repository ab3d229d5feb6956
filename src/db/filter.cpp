#include "db/filter.h"

namespace velmora::db {

namespace {

Filter clause(const QString& column, const char* operation, QString literal)
{
    return Filter::fromText('[' + column + ']' + operation + '\'' + literal.replace('\'', "''") + '\'');
}

QString patternOf(const Value& value)
{
    return value.text().replace('[', "[[]").replace('*', "[*]");
}

} // namespace

Filter Filter::fromText(QString text)
{
    Filter filter;
    filter.m_text = std::move(text);
    filter.m_needsParentheses = filter.m_text.contains(" or ", Qt::CaseInsensitive);
    return filter;
}

Filter operator&(const Filter& one, const Filter& other)
{
    if (one.isEmpty() || other.isEmpty())
        return one.isEmpty() ? other : one;
    const auto operand
        = [](const Filter& side) { return side.m_needsParentheses ? '(' + side.m_text + ')' : side.m_text; };
    Filter both;
    both.m_text = operand(one) + " and " + operand(other);
    return both;
}

Filter operator|(const Filter& one, const Filter& other)
{
    if (one.isEmpty() || other.isEmpty())
        return one.isEmpty() ? other : one;
    return Filter::fromText(one.m_text + " or " + other.m_text);
}

Filter equals(const QString& column, const Value& value)
{
    return clause(column, "=", value.text());
}

Filter differs(const QString& column, const Value& value)
{
    return clause(column, "<>", value.text());
}

Filter atLeast(const QString& column, const Value& value)
{
    return clause(column, ">=", value.text());
}

Filter atMost(const QString& column, const Value& value)
{
    return clause(column, "<=", value.text());
}

Filter contains(const QString& column, const Value& value)
{
    return clause(column, " like ", '*' + patternOf(value) + '*');
}

Filter startsWith(const QString& column, const Value& value)
{
    return clause(column, " like ", patternOf(value) + '*');
}

Filter isSet(const QString& column)
{
    return Filter::fromText('[' + column + "]<>0");
}

Filter hasNoText(const QString& column)
{
    return equals(column, "") | Filter::fromText('[' + column + "] is null");
}

Filter QuickSearchFilter(const QStringList& columns, const QString& text)
{
    Filter filter;
    if (const QString wanted = trimmed(text); !wanted.isEmpty()) {
        for (const QString& column : columns)
            filter |= contains(column, wanted);
    }
    return filter;
}

} // namespace velmora::db
