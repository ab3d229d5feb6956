#pragma once

#include "property/reminderrow.h"
#include "shell/xzgw.h"
#include "ui/roweditor.h"

namespace velmora {

/// Enters or changes one reminder: a row of 房源跟进 that belongs to no property and no customer.
/// Of a follow-up that carries a reminder, it changes only what it shows.
class TtxxxForm : public ui::RowEditor {
public:
    TtxxxForm(TvelmoraDMForm& dm, TxzgwForm& employees);

private:
    void prepare(const std::optional<db::Record>& reminder) override;
    void completeValues(db::Values& values) override;

    ReminderRow* m_when;
};

} // namespace velmora
