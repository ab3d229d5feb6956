#pragma once

#include "db/datafile.h"
#include "ui/guard.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>

namespace velmora::ui {

/// Asks the user to wait while the data file is being worked on, and shows which step is under way and how far it has
/// come. Meanwhile the windows go on painting themselves, but take no input: no second piece of work can be started,
/// and none can be cancelled half way.
class ProgressWindow : public QWidget {
public:
    explicit ProgressWindow(const QString& name);

    /// Work that tells how far it has come.
    using Work = std::function<void(const db::DataFile::Progress&)>;

    /// Stands over the window in front for as long as `work` runs, however that ends, and shows what it tells of
    /// its progress.
    void showDuring(const QString& caption, const QString& text, const Work& work);

private:
    void show(const QString& step, qint64 done, qint64 whole);

    QLabel& m_text;
    QLabel& m_step;
    QProgressBar& m_bar;
    QElapsedTimer m_painted;
};

} // namespace velmora::ui
