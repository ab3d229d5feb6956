#include "db/column.h"

#include <limits>

namespace velmora::db {

Column::Column(QString name, Type type)
    : m_name(std::move(name))
    , m_type(type)
{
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
    if (holdsNumbers())
        appendNumber(std::numeric_limits<double>::quiet_NaN());
    else
        appendBytes({});
    m_nulls.back() = true;
}

void Column::appendNumber(double number)
{
    m_numbers.push_back(number);
    m_nulls.push_back(false);
}

void Column::appendBytes(std::string_view bytes)
{
    m_bytes.append(bytes);
    m_offsets.push_back(quint32(m_bytes.size()));
    m_nulls.push_back(false);
}

void Column::set(int row, const Column& source, int sourceRow)
{
    m_nulls[row] = source.isNull(sourceRow);
    if (holdsNumbers())
        m_numbers[row] = source.m_numbers[sourceRow];
    else
        replaceBytes(row, source.bytes(sourceRow));
}

void Column::remove(int row)
{
    m_nulls.erase(m_nulls.begin() + row);
    if (holdsNumbers()) {
        m_numbers.erase(m_numbers.begin() + row);
    } else {
        replaceBytes(row, {});
        m_offsets.erase(m_offsets.begin() + row);
    }
}

void Column::squeeze()
{
    m_numbers.shrink_to_fit();
    m_bytes.shrink_to_fit();
    m_offsets.shrink_to_fit();
}

void Column::replaceBytes(int row, std::string_view bytes)
{
    const quint32 formerSize = m_offsets[row + 1] - m_offsets[row];
    m_bytes.replace(m_offsets[row], formerSize, bytes);
    for (quint32& offset : std::span(m_offsets).subspan(row + 1))
        offset = offset - formerSize + quint32(bytes.size());
}

} // namespace velmora::db
