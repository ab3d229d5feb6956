#include "property/followups.h"

#include "ui/lists.h"

namespace velmora {

namespace {

const ui::Widths LayoutFollowUpGrid{ui::hidden, ui::hidden, ui::hidden, 150, 100, 100, 500};

} // namespace

ui::Grid& followUpGrid(TvelmoraDMForm& dm, const Subject& subject)
{
    return ui::grid("DBGrid2", dm.*subject.followUps, LayoutFollowUpGrid);
}

void ShowFollowUps(TvelmoraDMForm& dm, const Subject& subject, const QString& number)
{
    (dm.*subject.followUps).open({{subject.keyParameter, number}});
}

void showWithFollowUps(TvelmoraDMForm& dm, DetailPanel& detail, const db::Dataset& list)
{
    const Subject& subject = detail.subject();
    detail.clear();
    ui::EmptyGrid(dm.*subject.followUps, subject.keyParameter);
    try {
        ShowFollowUps(dm, subject, detail.show(list).text(subject.key));
    } catch (const ui::Abort&) {
        // There is nothing to show, and the window is none the worse for it.
    }
}

} // namespace velmora
