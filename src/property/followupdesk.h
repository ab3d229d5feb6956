#pragma once

#include "property/detailpanel.h"
#include "property/fygjxx.h"
#include "property/listing.h"

namespace velmora {

/// A list of properties or customers with its filter bar, and under it three tabs for one of them: its follow-ups,
/// which can be added, changed, deleted and printed there, its details and its confidential data.
class FollowUpDesk : public QWidget {
public:
    struct Setup {
        const DetailPanel::Terms& detail;
        Listing records;
        TfygjxxForm::Caller caller;
    };

    /// Resets the filter bar, opens the list and shows its first row.
    void open();

    /// Empties the tabs, and fills them for the current row if there is one.
    void showSelection();

    ui::Grid& recordGrid() const { return *m_records; }

protected:
    FollowUpDesk(TvelmoraDMForm& dm, const Rights& rights, TfygjxxForm& editor, Setup setup);

    /// Lays the desk out. With a tool bar, that stands beside the filter bar.
    void setUp(const ui::FilterBar::Setup& bar, QWidget* tools = nullptr);

    ui::FilterBar& filterBar() const { return *m_filterBar; }

private:
    ui::Item followUpTab();

    TvelmoraDMForm& m_dm;
    TfygjxxForm& m_editor;
    Setup m_setup;
    DetailPanel m_detail;
    ui::FilterBar* m_filterBar = nullptr;
    ui::Grid* m_records = nullptr;
};

} // namespace velmora
