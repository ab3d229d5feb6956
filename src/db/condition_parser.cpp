/*
 * Parses the text of a filter into a Condition tree by recursive descent. alternatives() reads
 * what `or` joins, conjunction() what `and` joins, operand() a group in parentheses or a clause,
 * and clause() a column with its test. They consume m_rest from the front, so the order of the
 * calls is the grammar. Literals of comparisons are checked against the column's type on the way,
 * and text that does not fit ends in an Error.
 */
#include "db/condition.h"

#include "db/dates.h"
#include "os/error.h"

namespace velmora::db {

namespace {

using enum Condition::Kind;

/// The literal as a column of this type would store it. A date compared with a time of day keeps that time,
/// so that comparing texts still compares moments.
std::optional<QString> storedForm(const QString& literal, Type type)
{
    if (type == Type::Text)
        return literal;
    const QString day = literal.section(' ', 0, 0);
    const QString time = literal.contains(' ') ? literal.section(' ', 1) : "00:00:00";
    if (!readDate(day) || !readTime(time))
        return std::nullopt;
    // A bare day gets 00:00:00 for a Moment column; a Date column drops the time only if it is
    // midnight.
    return type == Type::Date && time == "00:00:00" ? day : day + ' ' + time;
}

class Parser {
public:
    Parser(QStringView text, const Columns& columns)
        : m_rest(text)
        , m_columns(columns)
    {
    }

    Condition wholeText()
    {
        Condition condition = alternatives();
        // Text left after a complete condition, such as a surplus closing parenthesis, is an
        // error.
        if (!m_rest.trimmed().isEmpty())
            failMalformed();
        return condition;
    }

private:
    static constexpr int deepestNesting = 64;

    // `and` binds tighter because each operand of `or` is a whole conjunction: A or B and C
    // becomes Any{A, All{B, C}}.
    Condition alternatives() { return joined(Any, u"or", &Parser::conjunction); }
    Condition conjunction() { return joined(All, u"and", &Parser::operand); }

    Condition joined(Condition::Kind kind, QStringView word, Condition (Parser::*next)())
    {
        Condition joint{.kind = kind};
        do
            joint.operands.push_back((this->*next)());
        while (take(word));
        // A single operand is returned bare, so a plain clause gains no wrapper.
        return joint.operands.size() == 1 ? std::move(joint.operands.front()) : std::move(joint);
    }

    Condition operand()
    {
        if (!take(u"("))
            return clause();
        // Nested parentheses recurse, so the 65th level is refused to bound the stack. Groups side
        // by side do not add up, for the depth falls again after each.
        if (++m_depth > deepestNesting)
            failMalformed();
        Condition group = alternatives();
        --m_depth;
        expect(u")");
        return group;
    }

    Condition clause()
    {
        expect(u"[");
        // The brackets delimit the name, so it may hold blanks and parentheses.
        const int column = positionOf(m_columns, takeUntil(']'));
        if (take(u"is")) {
            expect(u"null");
            return {.kind = IsNull, .column = column};
        }
        if (take(u"like"))
            return pattern(column, literal());

        // The two-character signs come first because take() matches prefixes: `<` tried first on
        // `<=5` would leave `=5`, which is no literal.
        static constexpr std::pair<QStringView, Condition::Kind> operators[]{
            {u"<>", NotEqual}, {u"<=", LessOrEqual}, {u">=", GreaterOrEqual},
            {u"=", Equal},     {u"<", Less},         {u">", Greater},
        };
        for (const auto& [sign, kind] : operators) {
            if (take(sign))
                return comparison(kind, column, literal());
        }
        failMalformed();
    }

    Condition comparison(Condition::Kind kind, int column, const QString& literal) const
    {
        const Column& cells = m_columns[column];
        if (cells.holdsNumbers()) {
            if (const auto number = readNumber(literal))
                return {.kind = kind, .column = column, .number = *number};
        } else if (const auto text = storedForm(literal, cells.type())) {
            return {.kind = kind, .column = column, .text = folded(*text)};
        }
        // Reached for both kinds of column when the literal does not convert.
        throw Error("“" + literal + "”不是有效的" + cells.name() + "。");
    }

    Condition pattern(int column, QStringView literal) const
    {
        if (m_columns[column].holdsNumbers())
            failMalformed();
        // `100[*]*` gives StartsWith with the text `100*`: the bracketed star is a plain
        // character, and the last one opens the end.
        bool openStart = false;
        bool openEnd = false;
        QString text;
        for (qsizetype i = 0; i < literal.size(); ++i) {
            if (literal[i] == '[') {
                // One character, which may take two units of UTF-16: "[𠀀]".
                const qsizetype width = i + 1 < literal.size() && literal[i + 1].isHighSurrogate() ? 2 : 1;
                if (i + 1 + width >= literal.size() || literal[i + 1 + width] != ']')
                    failMalformed();
                text += literal.sliced(i + 1, width);
                i += 1 + width;
            } else if (literal[i] != '*') {
                text += literal[i];
            } else if (i == 0) {
                // A lone `*` counts as the start, so it becomes EndsWith with an empty text, which
                // keeps the cells that are not null.
                openStart = true;
            } else if (i == literal.size() - 1) {
                openEnd = true;
            } else {
                failMalformed();
            }
        }
        const auto kind = openStart ? (openEnd ? Contains : EndsWith) : (openEnd ? StartsWith : Equal);
        return {.kind = kind, .column = column, .text = folded(text)};
    }

    QString literal()
    {
        // take() skips blanks even when it fails, so bareNumber() starts right at the number.
        if (!take(u"'"))
            return bareNumber();
        QString text = takeUntil('\'');
        // A quote directly after the closing one stands for a quote in the text: 'a''b' reads as
        // a'b.
        while (m_rest.startsWith('\'')) {
            m_rest = m_rest.sliced(1);
            text += '\'' + takeUntil('\'');
        }
        return text;
    }

    QString bareNumber()
    {
        const auto end = std::ranges::find_if(m_rest, [](QChar c) { return !c.isDigit() && c != '.' && c != '-'; });
        const QStringView number(m_rest.begin(), end);
        if (number.isEmpty())
            failMalformed();
        m_rest = m_rest.sliced(number.size());
        return number.toString();
    }

    /// Skips blanks, and then the token if it comes next.
    bool take(QStringView token)
    {
        while (!m_rest.isEmpty() && m_rest.front().isSpace())
            m_rest = m_rest.sliced(1);
        if (!m_rest.startsWith(token, Qt::CaseInsensitive))
            return false;
        m_rest = m_rest.sliced(token.size());
        return true;
    }

    void expect(QStringView token)
    {
        if (!take(token))
            failMalformed();
    }

    /// The text before the next `end`, which is skipped too.
    QString takeUntil(QChar end)
    {
        const qsizetype size = m_rest.indexOf(end);
        if (size < 0)
            failMalformed();
        const QStringView text = m_rest.first(size);
        m_rest = m_rest.sliced(size + 1);
        return text.toString();
    }

    // Folds only A to Z, just as the evaluation folds the cells; the two have to agree.
    static std::string folded(const QString& text) { return text.toUtf8().toLower().toStdString(); }

    [[noreturn]] static void failMalformed() { throw Error("筛选条件有误。"); }

    QStringView m_rest;
    const Columns& m_columns;
    int m_depth = 0;
};

} // namespace

Condition parse(const Filter& filter, const Columns& columns)
{
    // The parser only views the filter's text, which lasts at least to the end of this expression,
    // while the Condition owns its strings. An empty filter gives All without operands.
    return filter.isEmpty() ? Condition() : Parser(filter.text(), columns).wholeText();
}

} // namespace velmora::db
