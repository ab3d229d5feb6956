/*
 * Keeps one set of inputs for each type of reminder and shows just the set of the chosen type.
 * load() spreads a stored reminder over these inputs, and addValues() turns the visible ones back
 * into the three parameters. The index in the type box drives it all: it is cast to ReminderType
 * and also picks the time box out of m_times.
 */
#include "property/reminderrow.h"

#include "os/clock.h"

namespace velmora {

using namespace ui;
using enum ReminderType;

ReminderRow::ReminderRow(const QString& typeBoxName)
    : m_type(&choice(typeBoxName, "提醒类型：").wide(104).offers(reminderTypeNames).onChoice([this] {
        ShowReminderControls();
    }))
{
    // Binding by type puts each time box at the index of its type, which the lookups in m_times
    // rely on.
    const auto time = [this](const QString& name, ReminderType type) {
        return &timeOfDay(name).titled("提醒时间").bindTo(m_times[int(type)]);
    };
    fill(*this, row({
                    date("DateEdit2").titled("提醒日期").bindTo(m_date),
                    time("MaskEdit2", Once),
                    time("MaskEdit3", Daily),
                    spin("RxSpinEdit1", 31).unit("日", "Label8").bindTo(m_dayOfMonth),
                    time("MaskEdit4", Monthly),
                    spin("RxSpinEdit2", 12).unit("月", "Label9").bindTo(m_month),
                    spin("RxSpinEdit3", 31).unit("日", "Label10").bindTo(m_dayOfYear),
                    time("MaskEdit5", Yearly),
                }));
    setMinimumWidth(240);
    ShowReminderControls();
}

Item ReminderRow::labelled(const QString& labelName)
{
    return labelledBy(label("提醒时间：", labelName), this);
}

void ReminderRow::ShowReminderControls()
{
    m_date->setShown(type() == Once);
    m_dayOfMonth->setShown(type() == Monthly);
    m_month->setShown(type() == Yearly);
    m_dayOfYear->setShown(type() == Yearly);
    // With no type chosen the index is -1, which matches no box, so all the times are hidden.
    for (int each = 0; TimeBox * time : m_times)
        time->setShown(each++ == m_type->currentIndex());
}

void ReminderRow::load(const db::Record& record)
{
    // Kept under the parameter names, so that addValues() can hand both back untouched if the type
    // is not a known one.
    m_stored = {{"txrq", record.value("提醒日期")}, {"txsj", record.value("提醒时间")}};
    const QString day = record.text("提醒日期");
    m_type->load(record.value("提醒类型"));
    if (type() == Once)
        m_date->load(day);
    // The day is cut out by position: "2024-05-17" gives "17" here, and for a yearly reminder also
    // "05" from position 5.
    if (type() == Monthly)
        m_dayOfMonth->load(day.mid(8, 2));
    if (type() == Yearly) {
        m_month->load(day.mid(5, 2));
        m_dayOfYear->load(day.mid(8, 2));
    }
    // Without this check an unknown type would index m_times with -1.
    if (m_type->currentIndex() >= 0)
        m_times[int(type())]->load(record.value("提醒时间"));
    ShowReminderControls();
}

void ReminderRow::addValues(db::Values& values) const
{
    values["txlx"] = m_type->value();
    if (m_type->currentIndex() < 0)
        return values.insert(m_stored.begin(), m_stored.end());
    // Only monthly and yearly reminders use this number; for the other types ReminderDateText()
    // ignores it.
    const int day = (type() == Monthly ? m_dayOfMonth : m_dayOfYear)->number();
    values["txrq"] = ReminderDateText({type(), m_date->day(), m_month->number(), day}, os::today());
    values["txsj"] = m_times[int(type())]->value();
}

} // namespace velmora
