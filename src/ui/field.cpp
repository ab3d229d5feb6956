/*
 * Treats the inputs of a window as one set. A Fields collects them from the widget tree, then
 * resets, loads, checks or reads them through the virtual methods of Field. Names left empty
 * decide what is skipped: without a parameter a field is not saved, without a column it is reset.
 */
#include "ui/field.h"

#include "ui/guard.h"

namespace velmora::ui {

namespace {
int fieldsDeclared = 0;
}

Field::Field(FieldNames names)
    : m_names(std::move(names))
    , m_serial(++fieldsDeclared)
{
    if (!m_names.caption.isEmpty())
        m_label = &label(m_names.caption);
}

void Field::setShown(bool shown)
{
    control().setVisible(shown);
    if (m_label)
        m_label->setVisible(shown);
    for (QWidget* follower : m_followers)
        follower->setVisible(shown);
}

QString Field::title() const
{
    // "业主姓名：" gives "业主姓名"; spaces go too, even between the characters.
    return m_title.isEmpty() ? QString(m_names.caption).remove(' ').remove("：") : m_title;
}

Fields::Fields(const QWidget& container)
{
    for (QWidget* child : container.findChildren<QWidget*>()) {
        if (auto* field = dynamic_cast<Field*>(child))
            m_fields.push_back(field);
    }
    // The widget tree follows the layout, so the serial numbers restore the order of declaration.
    std::ranges::sort(m_fields, {}, &Field::m_serial);
}

void Fields::reset() const
{
    for (Field* field : m_fields)
        field->reset();
}

void Fields::load(const db::Record& record) const
{
    for (Field* field : m_fields) {
        if (field->m_names.column.isEmpty())
            field->reset();
        else
            field->load(record.value(field->m_names.column));
    }
}

void Fields::requireInput() const
{
    for (Field* field : m_fields) {
        if (!field->m_whenMissing.isEmpty())
            RequireText(*field, field->m_whenMissing);
    }
}

db::Values Fields::values() const
{
    // A pass of its own, before any value is read: value() would refuse a number box still empty.
    for (Field* field : m_fields)
        field->complete();
    db::Values values;
    for (Field* field : m_fields) {
        if (!field->m_names.parameter.isEmpty())
            values[field->m_names.parameter] = field->value();
    }
    return values;
}

db::Filter Fields::filter() const
{
    db::Filter filter;
    for (Field* field : m_fields) {
        if (field->m_condition && field->isGiven())
            filter &= field->m_condition(field->value());
    }
    return filter;
}

void RequireText(Field& field, const QString& message)
{
    if (!field.isGiven())
        refuse(field.control(), message);
}

} // namespace velmora::ui
