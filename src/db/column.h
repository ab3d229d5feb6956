#pragma once

#include "db/value.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::db {

enum class Type { Text, Date, Moment, Whole, Number, Flag };

/// The cells of one column of a result, packed: the numbers in one array, or the texts end to end in UTF-8.
class Column {
public:
    Column(QString name, Type type);

    const QString& name() const { return m_name; }
    Type type() const { return m_type; }
    bool holdsNumbers() const { return m_type >= Type::Whole; }
    int size() const { return int(m_nulls.size()); }

    bool isNull(int row) const { return m_nulls[row]; }
    Value value(int row) const;

    /// For a column of numbers. A null is NaN.
    std::span<const double> numbers() const { return m_numbers; }

    /// For any other column. A null is empty.
    std::string_view bytes(int row) const
    {
        return {m_bytes.data() + m_offsets[row], size_t(m_offsets[row + 1] - m_offsets[row])};
    }

    void appendNull();
    void appendNumber(double number);
    void appendBytes(std::string_view bytes);
    void set(int row, const Column& source, int sourceRow);
    void remove(int row);

    /// Gives back the room that was kept for growing.
    void squeeze();

private:
    void replaceBytes(int row, std::string_view bytes);

    QString m_name;
    Type m_type;
    std::vector<bool> m_nulls;
    std::vector<double> m_numbers;
    std::string m_bytes;
    std::vector<quint32> m_offsets{0}; // Where each text starts, and where the last one ends.
};

} // namespace velmora::db
