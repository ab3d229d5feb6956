#pragma once

#include "db/numbers.h"

#include <QDateTime>

#include <map>
#include <variant>

namespace velmora::db {

/// A value on its way into the data file, in its stored form: yes/no as 0 and 1, dates and moments as text.
class Value {
public:
    using Stored = std::variant<std::monostate, qint64, double, QString>;

    /// Null. An empty text is not null.
    Value() = default;
    Value(bool flag);
    Value(int whole);
    Value(qint64 whole);
    Value(double number);
    Value(const Decimal& number);
    Value(const char* text);
    Value(QString text);
    Value(QDate date);
    Value(const QDateTime& moment);

    const Stored& stored() const { return m_stored; }
    bool isNull() const { return std::holds_alternative<std::monostate>(m_stored); }

    /// As the user reads it; null is empty.
    QString text() const;

private:
    Stored m_stored;
};

/// Values by the name of their parameter (without the colon), or of their column.
using Values = std::map<QString, Value>;

/// A typed text without the blanks and control characters around it.
QString trimmed(QStringView text);

} // namespace velmora::db
