/*
 * Joins a filtered list with the tabs for its current row. A click in the list or a change of
 * filter leads to showSelection(), which refills the details and the follow-ups. Adding and
 * changing go through an editor window that the desk does not own, whose saved signal brings the
 * follow-ups up to date. A derived class must call setUp() before open(), because the filter bar
 * and the grid do not exist until then.
 */
#include "property/followupdesk.h"

#include "property/followups.h"
#include "property/fygjreport.h"
#include "ui/lists.h"

namespace velmora {

using namespace ui;

// The detail panel is built from m_setup, as the parameter has been moved from by then. This
// relies on m_setup being declared before m_detail.
FollowUpDesk::FollowUpDesk(TvelmoraDMForm& dm, const Rights& rights, TfygjxxForm& editor, Setup setup)
    : m_dm(dm)
    , m_editor(editor)
    , m_setup(std::move(setup))
    , m_detail(dm, rights, m_setup.detail, {"CheckBox6", "CheckBox7"})
{
    on(editor, &TfygjxxForm::saved, *this, [this](TfygjxxForm::Caller caller, const QString& number) {
        // The signal carries the caller for which the editor was opened, and a desk answers only
        // to its own. It reloads by the saved number and not by the list's current row, which may
        // be another one by now.
        if (caller == m_setup.caller)
            ShowFollowUps(m_dm, m_detail.subject(), number);
    });
}

void FollowUpDesk::setUp(const FilterBar::Setup& bar, QWidget* tools)
{
    const Subject& subject = m_detail.subject();
    m_filterBar = new FilterBar(m_setup.records.list, subject.terms, bar);
    on(*m_filterBar, &FilterBar::filtered, [this] { showSelection(); });
    m_records = &grid("DBGrid1", m_setup.records.list, m_setup.records.widths).onClick([this] { showSelection(); });
    QTabWidget& below = tabs("PageControl2", {
                                                 {"TabSheet3", subject.noun + "跟进记录", followUpTab()},
                                                 m_detail.detailPage("TabSheet4"),
                                                 m_detail.confidentialPage("TabSheet5"),
                                             });
    // The filter bar takes the whole top when there are no tools.
    fill(*this, column({tools ? topBars(*tools, *m_filterBar) : m_filterBar,
                        splitter("Splitter1", m_records, below, detailHeight)}));
}

Item FollowUpDesk::followUpTab()
{
    const Subject& subject = m_detail.subject();
    db::Dataset& followUps = m_dm.*subject.followUps;
    // Shared by the change button and a double click on a follow-up, so both open the editor in
    // the same way.
    const auto modify = [this] { m_editor.LoadFollowUpEditor(m_setup.caller, m_setup.records.list); };
    return column({
        row({
            flatButton("SpeedButton4", "增加",
                       [this] { m_editor.PrepareNewFollowUp(m_setup.caller, m_setup.records.list); }),
            flatButton("SpeedButton5", "修改", modify),
            flatButton("SpeedButton6", "删除", [&followUps] { ConfirmDelete(followUps); }),
            flatButton("SpeedButton8", "打印", [&] { PrintFollowUps(subject.key, followUps); }),
        }),
        followUpGrid(m_dm, subject).onDoubleClick(modify),
    });
}

// Call it each time the desk comes up. The selection is shown last, since it reads the current row
// of the list just opened.
void FollowUpDesk::open()
{
    m_filterBar->ResetFilterControls();
    m_setup.records.open();
    showSelection();
}

void FollowUpDesk::showSelection()
{
    showWithFollowUps(m_dm, m_detail, m_setup.records.list);
}

} // namespace velmora
