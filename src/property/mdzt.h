#pragma once

#include "property/mdztreport.h"
#include "ui/dialog.h"
#include "ui/flagpair.h"
#include "ui/periodbar.h"
#include "ui/tree.h"

namespace velmora {

/// The properties on offer, to be printed as a list or as cards for the shop window.
class TmdztForm : public ui::Dialog {
public:
    explicit TmdztForm(TvelmoraDMForm& dm);

    void present();

private:
    void showArea(const ui::Tree::Node& area);
    void printCards(TmdztreportForm::Kind kind);

    TvelmoraDMForm& m_dm;
    ui::Tree* m_areas;
    ui::FlagPair* m_offer;
    ui::PeriodBar* m_bar = nullptr;
};

} // namespace velmora
