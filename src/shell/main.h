#pragma once

#include "shell/desktop.h"

#include <QMainWindow>

namespace velmora {

/// The hub of the program. It checks the right of an entry and says that the entry was chosen; it opens nothing itself.
class TmainForm : public QMainWindow {
    Q_OBJECT

public:
    TmainForm(TvelmoraDMForm& dm, const Rights& rights);

    Desktop& desktop() const { return *m_desktop; }

    /// Shows the window for the operator who has just logged in.
    void present();

    /// Bring the title, the status bar and the desktop up to date.
    void showCompany();
    void showOperator();

signals:
    /// For Entry::Exit, once the operator has confirmed it.
    void chosen(velmora::Entry entry);

private:
    void addMenus();
    void addTools();
    void addStatusPanels();
    void choose(Entry entry);
    void closeEvent(QCloseEvent* event) override;

    TvelmoraDMForm& m_dm;
    const Rights& m_rights;
    Desktop* m_desktop = nullptr;
    QLabel* m_operator = nullptr;
    QLabel* m_company = nullptr;
};

} // namespace velmora
