/*
 * Builds a two-row filter bar and turns its controls into a filter on the dataset it was given.
 * The quick search and the boxes each build a filter from their own controls alone and hand it to
 * setFilter(), so the later one replaces the earlier. filtered() is emitted only after the filter
 * is set, and a refused number of days throws before that point.
 */
#include "ui/filterbar.h"

#include "os/clock.h"
#include "ui/search.h"

namespace velmora::ui {

namespace {

// The column's name doubles as the word in the caption: "出租" gives "只显示出租信息".
FlagPair::Box onlyBox(const QString& name, const QString& column)
{
    return {name, "只显示" + column + "信息", db::isSet(column)};
}

} // namespace

FilterBar::FilterBar(db::Dataset& list, const Terms& terms, const Setup& setup)
    : m_list(list)
    , m_terms(terms)
    , m_offer(new FlagPair(onlyBox("CheckBox1", terms.rentFlag), onlyBox("CheckBox2", terms.saleFlag)))
{
    const auto runSearch = [this] { search(); };
    const auto applyBoxes = [this] { ApplyListFilter(); };

    // The search box is the one to give up room where the bar has too little, before any caption is cut short.
    constexpr int searchWidth = 220;
    constexpr int narrowestSearch = 100;
    constexpr int takesFirst = 1000;
    Items searching = setup.before;
    searching.push_back(grow(searchBox("Edit1", setup.searchCaption, terms.searchColumns, runSearch)
                                 .labelNamed("Label1")
                                 .hint(terms.searchHint)
                                 .bindTo(m_search),
                             takesFirst));
    // These calls must follow the chain above, as m_search is null until bindTo() fills it.
    m_search->setMinimumWidth(narrowestSearch);
    m_search->setMaximumWidth(searchWidth);
    m_search->setSizePolicy(QSizePolicy::Preferred, m_search->sizePolicy().verticalPolicy());
    searching.push_back(searchButton(setup.searchButton, runSearch));
    searching.insert(searching.end(), setup.after.begin(), setup.after.end());
    searching.push_back(spacer());

    Items boxes{m_offer};
    // Without this box m_onlyDealt stays null, which ApplyListFilter() has to check for.
    if (setup.hasDealtBox)
        boxes.push_back(flag("CheckBox3", "只显示成交信息").onClick(applyBoxes).bindTo(m_onlyDealt));
    boxes.push_back(flag("CheckBox4", "只显示最近").onClick(applyBoxes).bindTo(m_onlyRecent));
    boxes.push_back(whole("Edit2")
                        .titled("天数")
                        .initially("30")
                        .EmptyToZero()
                        .wide(48)
                        .unit("天内的信息", "Label2")
                        .bindTo(m_days));
    boxes.push_back(gap(4));
    boxes.push_back(flag("CheckBox5", "显示失效信息").initiallyTicked().onClick(applyBoxes).bindTo(m_showExpired));

    on(*m_offer, &FlagPair::clicked, applyBoxes);
    fill(*this, band(setup.name, column({row(searching), row(boxes)})));
}

void FilterBar::ResetFilterControls()
{
    Fields(*this).reset();
    m_list.clearFilter();
}

void FilterBar::ApplyListFilter()
{
    db::Filter filter = m_offer->condition();
    if (m_onlyDealt && m_onlyDealt->isChecked())
        filter &= db::equals("当前状态", m_terms.dealtState);
    // A refusal leaves recentDays() before &= runs, so the filter still holds the conditions
    // gathered so far. The rethrow then skips the expired condition and filtered().
    try {
        filter &= recentDays();
    } catch (const Abort&) {
        // The boxes before the refused one still count.
        m_list.setFilter(filter);
        throw;
    }
    if (!m_showExpired->isChecked())
        filter &= db::differs("当前状态", m_terms.expiredState);
    m_list.setFilter(filter);
    emit filtered();
}

db::Filter FilterBar::recentDays() const
{
    if (!m_onlyRecent->isChecked())
        return {};
    // With 30 days on 31 March, the first day is 1 March. The cast comes before the minus, so that
    // even the smallest int can be negated.
    const QDate firstDay = os::today().addDays(-qint64(m_days->whole()));
    // A result beyond what QDate can hold is an invalid date, whose year() is 0, so the first test
    // catches that too.
    if (firstDay.year() < 1 || firstDay.year() > 9999)
        refuse(*m_days, "天数超出了有效的日期范围！");
    return db::atLeast("登记日期", firstDay);
}

void FilterBar::search()
{
    m_list.setFilter(db::QuickSearchFilter(m_terms.searchColumns, m_search->text()));
    emit filtered();
}

} // namespace velmora::ui
