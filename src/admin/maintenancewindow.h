#pragma once

#include "admin/ysgc.h"
#include "ui/dialog.h"

namespace velmora {

/// What the compaction and the clean-up share: a notice, and one large button that starts the work.
class MaintenanceWindow : public ui::Dialog {
protected:
    struct Setup {
        QString caption;
        QStringList notice;
        QString startButton;
        ui::Tone startTone;
        QString progressCaption;
        QString progressText;
        QString whenDone;
    };

    MaintenanceWindow(const QString& name, Setup setup, TysgcForm& progress);

    /// A failure leaves the window open.
    virtual void work() = 0;

    void withProgress(const ui::ProgressWindow::Work& steps);

private:
    void run();

    Setup m_setup;
    TysgcForm& m_progress;
};

} // namespace velmora
