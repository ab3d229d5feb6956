#pragma once

#include "ui/fields.h"

namespace velmora::ui {

/// The days from one to another, both included.
struct Period {
    QDate first;
    QDate last;

    /// The parameters :time1 and :time2, for a column of bare dates.
    db::Values days() const;

    /// The same for a column of moments: from 00:00:00 of the first day to 23:59:59 of the last.
    db::Values SetDayRange() const;

    /// "2024-03-01 至 2024-03-31"
    QString text() const;
};

/// The bar above a list that is asked for by period: two dates, and the window's own inputs and buttons after them.
class PeriodBar : public QWidget {
public:
    enum class Span { Today, Last30Days, ThisMonth };
    enum class Over { Dates, Moments };

    struct Setup {
        Span span; ///< The default period.
        Over over; ///< What the list's statement compares :time1 and :time2 with.
        QString caption = "时间范围：";
        QStringList boxes = {"DateEdit1", "DateEdit2"};
        QStringList labels = {"Label6", "Label29"};
        QString panel = "Panel10"; ///< The bar's own name; a window with two bars names them apart.
    };

    PeriodBar(const Setup& setup, Items inputs);

    PeriodBar& bindTo(PeriodBar*& member) { return *(member = this); }

    /// What the two boxes show now, whether or not the list was asked for with it. Refuses a box that holds no day.
    Period period() const;
    db::Values parameters() const;

    /// Takes the period that the boxes show as the one asked for. Refuses a box that holds no day, and then keeps
    /// the period that was asked for before.
    Period apply();

    /// The period last asked for; until then, what the boxes show.
    Period applied() const;
    db::Values appliedParameters() const;

    /// Opens the list over the period shown, narrowed by the bar's inputs and by nothing else. A box that holds no
    /// day is refused before the list changes.
    void query(db::Dataset& list);

    /// Opens the list again, as it was last asked for: after a save, an edit or a delete the list shows the change,
    /// whatever has been typed in the boxes since. The boxes show that period again.
    void reload(db::Dataset& list);

private:
    db::Values parametersOf(const Period& period) const;

    Over m_over;
    std::optional<Period> m_applied;
    DateBox* m_first = nullptr;
    DateBox* m_last = nullptr;
};

PeriodBar& periodBar(const PeriodBar::Setup& setup, const Items& inputs);

} // namespace velmora::ui
