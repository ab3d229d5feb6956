/*
 * Builds the text of conditions from columns and values, and joins them with "and" and "or".
 * Comparisons go through clause(), which quotes the literal, and patterns first through
 * patternOf(). Each filter remembers whether its text holds a bare "or", so that a later "and" can
 * put parentheses round it.
 */
#include "db/filter.h"

namespace velmora::db {

namespace {

Filter clause(const QString& column, const char* operation, QString literal)
{
    // Quotes are doubled within the literal: name, "=" and O'Neil give [name]='O''Neil'.
    return Filter::fromText('[' + column + ']' + operation + '\'' + literal.replace('\'', "''") + '\'');
}

QString patternOf(const Value& value)
{
    // The bracket must go first, or the brackets put round "*" would be escaped in turn: "a*[b"
    // becomes "a[*][[]b".
    return value.text().replace('[', "[[]").replace('*', "[*]");
}

/// Whether the text joins alternatives outside of parentheses, so that an "and" must group it. Outside of literals
/// and column names, "or" is the only word in which those letters meet; whatever is in doubt is grouped.
bool joinsAlternatives(QStringView text)
{
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\'' || text[i] == '[') {
            // A doubled quote needs no special care: it ends one literal and at once starts the
            // next. Text left unclosed counts as doubtful.
            i = text.indexOf(text[i] == '[' ? ']' : '\'', i + 1);
            if (i < 0)
                return true;
        } else if (text[i] == '(' || text[i] == ')') {
            // A surplus ")" takes the depth below zero, which still counts as outside.
            depth += text[i] == '(' ? 1 : -1;
        } else if (depth <= 0 && text.sliced(i).startsWith(u"or", Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

} // namespace

Filter Filter::fromText(QString text)
{
    Filter filter;
    filter.m_text = std::move(text);
    filter.m_needsParentheses = joinsAlternatives(filter.m_text);
    return filter;
}

Filter operator&(const Filter& one, const Filter& other)
{
    if (one.isEmpty() || other.isEmpty())
        return one.isEmpty() ? other : one;
    const auto operand
        = [](const Filter& side) { return side.m_needsParentheses ? '(' + side.m_text + ')' : side.m_text; };
    Filter both;
    // "[a]=1 or [b]=2" joined to "[c]=3" gives "([a]=1 or [b]=2) and [c]=3". No bare "or" is left,
    // so the result keeps m_needsParentheses false.
    both.m_text = operand(one) + " and " + operand(other);
    return both;
}

Filter operator|(const Filter& one, const Filter& other)
{
    if (one.isEmpty() || other.isEmpty())
        return one.isEmpty() ? other : one;
    // Relies on "and" binding tighter than "or", so neither side needs parentheses.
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
        // Starting from an empty filter, the first condition stands alone and the others join it
        // with "or".
        for (const QString& column : columns)
            filter |= contains(column, wanted);
    }
    return filter;
}

} // namespace velmora::db
