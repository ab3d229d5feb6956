/*
 * Appends, overwrites and removes the cells of a column within its packed arrays. For texts, the
 * bytes, the offsets and the null flags must change together. Overwriting and removing both go
 * through replaceBytes(), which moves the later bytes and shifts their offsets.
 */
#include "db/column.h"

#include <limits>

namespace velmora::db {

Column::Column(QString name, Type type)
    : m_name(std::move(name))
    , m_type(type)
{
    // For n texts there are n + 1 offsets, so an empty column holds one and size() gives 0.
    m_offsets.push_back(0);
}

Value Column::value(int row) const
{
    if (isNull(row))
        return {};
    if (holdsNumbers())
        return m_numbers[row];
    const std::string_view text = bytes(row);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void Column::appendNull()
{
    if (holdsNumbers()) {
        appendNumber(std::numeric_limits<double>::quiet_NaN());
    } else {
        appendBytes({});
        m_nulls.back() = true;
    }
}

void Column::set(int row, const Column& source, int sourceRow)
{
    if (holdsNumbers()) {
        m_numbers[row] = source.m_numbers[sourceRow];
    } else {
        m_nulls[row] = source.isNull(sourceRow);
        replaceBytes(row, source.bytes(sourceRow));
    }
}

void Column::remove(int row)
{
    if (holdsNumbers()) {
        m_numbers.replace(row, 1, nullptr, 0);
    } else {
        m_nulls.erase(m_nulls.begin() + row);
        replaceBytes(row, {});
        // Once the text is emptied, its start and end coincide and one of them can go: removing
        // row 0 turns offsets 0, 2, 5 into 0, 0, 3 and then into 0, 3.
        m_offsets.replace(row, 1, nullptr, 0);
    }
}

void Column::squeeze()
{
    m_numbers.squeeze();
    m_bytes.squeeze();
    m_offsets.squeeze();
}

void Column::replaceBytes(int row, std::string_view bytes)
{
    const quint32 formerSize = m_offsets[row + 1] - m_offsets[row];
    m_bytes.replace(m_offsets[row], formerSize, bytes.data(), bytes.size());
    for (quint32& offset : std::span(m_offsets.data(), m_offsets.size()).subspan(row + 1))
        offset = offset - formerSize + quint32(bytes.size());
}

} // namespace velmora::db
