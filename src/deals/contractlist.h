#pragma once

#include "deals/propertytabs.h"
#include "os/folders.h"
#include "ui/periodbar.h"

namespace velmora {

/// The contracts signed in a period, to be searched, printed, and opened as documents.
class ContractList : public QWidget {
public:
    /// The names of its controls, and what else a window settles.
    struct Setup {
        ui::PeriodBar::Span span;
        QString reportTitle;
        QString toolBar;
        QString openButton;
        QString printButton;
        QString searchBox;
        QString rentBox;
        QString saleBox;
        QString grid;
        PropertyTabs* tabs = nullptr; ///< Under the grid, if the window has them.
    };

    ContractList(TvelmoraDMForm& dm, const os::ProgramFolder& folder, const Setup& setup);

    /// Asks for the period and the text that the bar shows. The two boxes keep their ticks, without their filter.
    void query();
    /// Asks for the period again, narrowed as it was.
    void reload() { m_bar->reload(m_list); }

private:
    void showSelection();
    void OpenContractFile() const;

    db::Dataset& m_list;
    const os::ProgramFolder& m_folder;
    PropertyTabs* m_tabs;
    ui::PeriodBar* m_bar = nullptr;
};

} // namespace velmora
