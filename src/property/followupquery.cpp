/*
 * Lists the follow-ups of a period, with a text search, optional printing and two boxes that
 * narrow the list. The controls all work on one dataset, which QueryFollowUps() fills from what
 * the period bar shows.
 */
#include "property/followupquery.h"

#include "property/fygjreport.h"
#include "ui/buttons.h"
#include "ui/flagpair.h"
#include "ui/search.h"

namespace velmora {

using namespace ui;

FollowUpQuery::FollowUpQuery(TvelmoraDMForm& dm, const Subject& subject, const Setup& setup)
    : m_list(dm.*subject.followUpsOfPeriod)
{
    // Used by the search box and its button alike. It reads m_bar only when it runs, so it can be
    // made here although the bar is bound at the end of the constructor.
    const auto search = [this] { QueryFollowUps(); };
    // The columns that the text is looked for in; joined with "、" they are also the hint of the
    // box.
    const QStringList searched{subject.key, "跟进人", "跟进方式", "跟进内容"};
    Items inputs{
        searchBox(setup.searchBox, "输入跟进信息查询：", searched, search)
            .labelNamed(setup.searchLabel)
            .hint(searched.join("、")),
        searchButton(setup.searchButton, search),
    };
    // The button prints m_list, the dataset of the grid, and holds the subject by reference, so
    // the subject must outlive this widget.
    if (!setup.printButton.isEmpty())
        inputs.push_back(
            flatButton(setup.printButton, "打印", [this, &subject] { PrintFollowUps(subject.key, m_list); }));
    // A customer's follow-up holds his wishes in the same two columns.
    inputs.push_back(
        ExclusiveFlagFilter(m_list, {setup.rentBox, "只显示" + subject.terms.rentFlag + "跟进", db::isSet("出租")},
                            {setup.saleBox, "只显示" + subject.terms.saleFlag + "跟进", db::isSet("出售")}));
    fill(*this,
         column({periodBar(setup.period, inputs).bindTo(m_bar), grid(setup.grid, m_list, setup.LayoutFollowUpQuery)}));
}

} // namespace velmora
