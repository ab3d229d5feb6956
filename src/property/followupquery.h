#pragma once

#include "shell/subject.h"
#include "ui/grid.h"
#include "ui/periodbar.h"

namespace velmora {

/// The follow-ups of all properties, or of all customers, in a period.
class FollowUpQuery : public QWidget {
public:
    /// The names of its controls, and what else a window settles.
    struct Setup {
        ui::PeriodBar::Setup period;
        QString searchBox;
        QString searchLabel;
        QString searchButton;
        QString printButton; ///< Empty where it cannot print.
        QString rentBox;
        QString saleBox;
        QString grid;
        ui::Widths LayoutFollowUpQuery;
    };

    FollowUpQuery(TvelmoraDMForm& dm, const Subject& subject, const Setup& setup);

    /// Asks for the period and the text that the bar shows. The two boxes keep their ticks, without their filter.
    void QueryFollowUps() { m_bar->query(m_list); }

private:
    db::Dataset& m_list;
    ui::PeriodBar* m_bar = nullptr;
};

} // namespace velmora
