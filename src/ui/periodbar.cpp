/*
 * Opens datasets for the days chosen in two date boxes, passed as the parameters time1 and time2.
 * query() remembers the period it used, and reload() puts that period back into the boxes before
 * it opens the list again, so dates changed since then without a query are dropped.
 */
#include "ui/periodbar.h"

#include "db/dates.h"

namespace velmora::ui {

namespace {

auto firstDayOf(PeriodBar::Span span) -> QDate (*)(QDate)
{
    // For 31 March this gives 1 March.
    if (span == PeriodBar::Span::Last30Days)
        return [](QDate today) { return today.addDays(-30); };
    if (span == PeriodBar::Span::ThisMonth)
        return [](QDate today) { return QDate(today.year(), today.month(), 1); };
    return [](QDate today) { return today; };
}

} // namespace

db::Values Period::days() const
{
    return {{"time1", first}, {"time2", last}};
}

db::Values Period::SetDayRange() const
{
    // The times make the last day count in full: a record of 18:30 on that day still lies before
    // time2.
    return {{"time1", db::dateText(first) + " 00:00:00"}, {"time2", db::dateText(last) + " 23:59:59"}};
}

QString Period::text() const
{
    return db::dateText(first) + " 至 " + db::dateText(last);
}

PeriodBar::PeriodBar(const Setup& setup, Items inputs)
    : m_over(setup.over)
{
    m_first = &date(setup.boxes[0], setup.caption)
                   .labelNamed(setup.labels[0])
                   .titled("开始日期")
                   .initially(firstDayOf(setup.span));
    m_last = &date(setup.boxes[1], "至").labelNamed(setup.labels[1]).titled("结束日期");
    inputs.insert(inputs.begin(), {m_first, m_last, gap(4)});
    inputs.push_back(spacer());
    fill(*this, band(setup.panel, row(inputs)));
}

Period PeriodBar::period() const
{
    return {m_first->day(), m_last->day()};
}

db::Values PeriodBar::parameters() const
{
    return parametersOf(period());
}

Period PeriodBar::apply()
{
    return *(m_applied = period());
}

Period PeriodBar::applied() const
{
    // Until apply() has run for the first time, the dates in the boxes stand in.
    return m_applied ? *m_applied : period();
}

db::Values PeriodBar::appliedParameters() const
{
    return parametersOf(applied());
}

db::Values PeriodBar::parametersOf(const Period& period) const
{
    return m_over == Over::Dates ? period.days() : period.SetDayRange();
}

void PeriodBar::query(db::Dataset& list)
{
    const db::Values period = parametersOf(apply());
    // Closed first, so that the new filter and the new period take effect in one opening.
    list.close();
    list.setFilter(Fields(*this).filter());
    list.open(period);
}

void PeriodBar::reload(db::Dataset& list)
{
    const Period shown = applied();
    m_first->setDay(shown.first);
    m_last->setDay(shown.last);
    list.open(parametersOf(shown));
}

PeriodBar& periodBar(const PeriodBar::Setup& setup, const Items& inputs)
{
    return *new PeriodBar(setup, inputs);
}

} // namespace velmora::ui
