#pragma once

#include "shell/entries.h"
#include "shell/rights.h"
#include "ui/filterbar.h"

namespace velmora {

/// The working area of the main window: all properties, and for one of them its details and the matching customers.
class Desktop : public QWidget {
public:
    /// What a reload covers.
    enum class Scope { EverythingWithReset, Everything, Properties, Customers };

    Desktop(TvelmoraDMForm& dm, const Rights& rights, const std::function<void(Entry)>& choose);

    /// Which row the list stands on after a reload.
    enum class Row { First, Kept };

    /// Reloads after other windows have changed the data. The list's filter stays, unless the scope resets it.
    /// A row that is kept is kept if it is still listed.
    void RefreshDesktop(Scope scope, Row row = Row::First);

    /// Empties the tabs, and fills them for the list's current row if it has one.
    void ShowDesktopSelection();

    /// Shows no more, and no less, than the operator who has just logged in may see.
    void followOperator();

private:
    void showCurrentRow();
    db::Record ShowDesktopDetail();
    void clearMemos();

    TvelmoraDMForm& m_dm;
    const Rights& m_rights;
    ui::FilterBar* m_filterBar = nullptr;
    ui::MemoBox* m_details = nullptr;
    ui::MemoBox* m_confidential = nullptr;
};

} // namespace velmora
