#pragma once

#include "ui/periodbar.h"
#include "ui/roweditor.h"

namespace velmora {

/// What the log of calls and the list of reminders share: the rows of one row editor in a period, under the editor's
/// tool bar and a period bar. The rows reload whenever the editor saves.
class PeriodListWindow : public ui::Dialog {
public:
    void present();

protected:
    PeriodListWindow(const QString& name, const QString& caption, ui::RowEditor& editor, db::Dataset& list);

    /// Lays the window out. `print` is the tool bar's 打印; the bar's own inputs may run query().
    void setUp(ui::PeriodBar& bar, const ui::Handler& print, const ui::Widths& widths, QSize size);

    void query() { m_bar->query(m_list); }

    db::Dataset& list() const { return m_list; }
    const ui::PeriodBar& bar() const { return *m_bar; }

private:
    ui::RowEditor& m_editor;
    db::Dataset& m_list;
    ui::PeriodBar* m_bar = nullptr;
};

} // namespace velmora
