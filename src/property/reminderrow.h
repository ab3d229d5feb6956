#pragma once

#include "property/reminder.h"
#include "ui/fields.h"

namespace velmora {

/// The inputs of a reminder's day and time, of which those of the chosen type are shown.
/// The window lays the list of types out where it wants it, and resets both along with its other fields.
class ReminderRow : public QWidget {
public:
    explicit ReminderRow(const QString& typeBoxName);

    ui::ChoiceBox& typeBox() const { return *m_type; }

    /// The row under its label, "提醒时间：".
    ui::Item labelled(const QString& labelName = {});

    /// Shows the inputs of the type that is selected.
    void ShowReminderControls();

    /// Shows the reminder of a row that has 提醒类型, 提醒日期 and 提醒时间.
    void load(const db::Record& record);

    /// Adds :txlx, :txrq and :txsj. A stored reminder of an unknown type stays as it is, unless a type was chosen.
    void addValues(db::Values& values) const;

private:
    ReminderType type() const { return ReminderType(m_type->currentIndex()); }

    ui::ChoiceBox* m_type;
    ui::DateBox* m_date = nullptr;
    ui::SpinBox* m_dayOfMonth = nullptr;
    ui::SpinBox* m_month = nullptr;
    ui::SpinBox* m_dayOfYear = nullptr;
    std::array<ui::TimeBox*, 4> m_times{}; // One for each type.
    db::Values m_stored;
};

} // namespace velmora
