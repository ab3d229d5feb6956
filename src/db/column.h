#pragma once

#include "db/value.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora::db {

enum class Type { Text, Date, Moment, Whole, Number, Flag };

/// A growing array of plain values. The system's allocator extends and shrinks a large one where it lies, where a
/// vector would copy it to a new place, and touch twice the memory, each time it grows.
template <class T>
class Packed {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    Packed() = default;
    Packed(const Packed& other) { append(other.data(), other.size()); }
    Packed(Packed&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr))
        , m_size(std::exchange(other.m_size, 0))
        , m_capacity(std::exchange(other.m_capacity, 0))
    {
    }
    Packed& operator=(Packed other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
        return *this;
    }
    ~Packed() { std::free(m_data); }

    size_t size() const { return m_size; }
    const T* data() const { return m_data; }
    T* data() { return m_data; }
    const T& operator[](size_t position) const { return m_data[position]; }
    T& operator[](size_t position) { return m_data[position]; }

    void push_back(T value)
    {
        if (m_size == m_capacity)
            reserve(m_size + 1);
        m_data[m_size++] = value;
    }

    void append(const T* values, size_t count)
    {
        if (m_size + count > m_capacity)
            reserve(m_size + count);
        if (count > 0)
            std::memcpy(m_data + m_size, values, count * sizeof(T));
        m_size += count;
    }

    /// Puts `count` values in the place of the `replaced` ones from `position` on.
    void replace(size_t position, size_t replaced, const T* values, size_t count)
    {
        if (m_size - replaced + count > m_capacity)
            reserve(m_size - replaced + count);
        T* place = m_data + position;
        if (m_size > position + replaced)
            std::memmove(place + count, place + replaced, (m_size - position - replaced) * sizeof(T));
        if (count > 0)
            std::memcpy(place, values, count * sizeof(T));
        m_size = m_size - replaced + count;
    }

    /// Gives back the room that was kept for growing.
    void squeeze()
    {
        if (m_size < m_capacity && m_size > 0)
            reallocate(m_size);
    }

private:
    void reserve(size_t needed) { reallocate(std::max({needed, m_capacity * 2, size_t(64 / sizeof(T))})); }

    void reallocate(size_t capacity)
    {
        void* moved = std::realloc(m_data, capacity * sizeof(T));
        if (!moved)
            throw std::bad_alloc();
        m_data = static_cast<T*>(moved);
        m_capacity = capacity;
    }

    T* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

/// The cells of one column of a result, packed: the numbers in one array, or the texts end to end in UTF-8.
/// A null number is NaN, which the engine never gives for a value.
class Column {
public:
    Column(QString name, Type type);

    const QString& name() const { return m_name; }
    Type type() const { return m_type; }
    bool holdsNumbers() const { return m_type >= Type::Whole; }
    int size() const { return int(holdsNumbers() ? m_numbers.size() : m_offsets.size() - 1); }

    bool isNull(int row) const { return holdsNumbers() ? std::isnan(m_numbers[row]) : m_nulls[row]; }
    Value value(int row) const;

    /// For a column of numbers. A null is NaN.
    std::span<const double> numbers() const { return {m_numbers.data(), m_numbers.size()}; }

    /// For any other column. A null is empty.
    std::string_view bytes(int row) const
    {
        return {m_bytes.data() + m_offsets[row], size_t(m_offsets[row + 1] - m_offsets[row])};
    }

    void appendNull();
    void appendNumber(double number) { m_numbers.push_back(number); }
    void appendBytes(std::string_view bytes)
    {
        m_bytes.append(bytes.data(), bytes.size());
        m_offsets.push_back(quint32(m_bytes.size()));
        m_nulls.push_back(false);
    }
    void set(int row, const Column& source, int sourceRow);
    void remove(int row);

    /// Gives back the room that was kept for growing.
    void squeeze();

private:
    void replaceBytes(int row, std::string_view bytes);

    QString m_name;
    Type m_type;
    Packed<double> m_numbers;
    Packed<char> m_bytes;
    Packed<quint32> m_offsets; // Where each text starts, and where the last one ends.
    std::vector<bool> m_nulls; // Of the texts.
};

} // namespace velmora::db
