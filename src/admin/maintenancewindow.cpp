/*
 * Gives a maintenance task its window: a notice, a start button, and a fixed course of work,
 * closing notice and exit. The derived class writes work() and may wrap its steps in
 * withProgress().
 */
#include "admin/maintenancewindow.h"

#include "ui/messages.h"

namespace velmora {

using namespace ui;

MaintenanceWindow::MaintenanceWindow(const QString& name, Setup setup, TysgcForm& progress)
    : Dialog(name, setup.caption)
    , m_setup(std::move(setup))
    , m_progress(progress)
{
    MemoBox& notice = memo("Memo1").readOnly().toned(Tone::Tip).toned(Tone::Warning).toned(Tone::Large).lines(8);
    // The notice comes with its line breaks already set, one per list entry, and wrapping would
    // break them again.
    notice.setLineWrapMode(QPlainTextEdit::NoWrap);
    notice.load(m_setup.notice.join('\n'));
    QPushButton& start = button("BitBtn1", m_setup.startButton, [this] { run(); });
    start.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    start.setIconSize({32, 32});
    setTone(start, Tone::Large);
    setTone(start, m_setup.startTone);
    setBody({notice, start}, 310);
}

void MaintenanceWindow::withProgress(const ui::ProgressWindow::Work& steps)
{
    m_progress.showDuring(m_setup.progressCaption, m_setup.progressText, steps);
}

void MaintenanceWindow::run()
{
    // A failure has to leave work() as an exception; a plain return brings up the success notice
    // and closes the window.
    work();
    showNotice(m_setup.whenDone);
    accept();
}

} // namespace velmora
