#include "ui/progress.h"

#include "ui/dialog.h"
#include "ui/layout.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <QWindow>

namespace velmora::ui {

namespace {

/// How often the windows are painted while the work goes on: often enough to look alive, seldom enough to cost nothing.
constexpr int paintEveryMs = 50;

} // namespace

ProgressWindow::ProgressWindow(const QString& name)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , m_text(label({}, "Panel1"))
    , m_step(label({}, "Label1"))
    , m_bar(*new QProgressBar)
{
    setObjectName(name);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_text.setAlignment(Qt::AlignCenter);
    m_text.setMinimumHeight(60);
    m_bar.setObjectName("ProgressBar1");
    m_bar.setTextVisible(false);
    m_step.hide();
    m_bar.hide();
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1); // inside the border that the skin gives
    column->setSpacing(0);
    column->addWidget(&m_text);
    auto* steps = new QVBoxLayout;
    steps->setContentsMargins(12, 8, 12, 12);
    steps->setSpacing(6);
    steps->addWidget(&m_step);
    steps->addWidget(&m_bar);
    column->addLayout(steps);
    setFixedWidth(420);
}

void ProgressWindow::showDuring(const QString& caption, const QString& text, const Work& work)
{
    setWindowTitle(caption);
    m_text.setText(text);
    m_step.clear();
    m_bar.setRange(0, 1);
    m_bar.setValue(0);
    adjustSize();
    centreOnScreen(*this);
    create();
    if (QWidget* front = frontWindow())
        windowHandle()->setTransientParent(front->windowHandle());
    showAtOnce(*this);
    m_painted.start();
    const auto leave = qScopeGuard([this] {
        m_step.hide();
        m_bar.hide();
        hide();
    });
    work([this](const QString& step, qint64 done, qint64 whole) { show(step, done, whole); });
}

/// A new step is shown at once; within a step, the windows are painted now and then.
void ProgressWindow::show(const QString& step, qint64 done, qint64 whole)
{
    const bool newStep = step != m_step.text();
    if (!newStep && m_painted.elapsed() < paintEveryMs)
        return;
    if (newStep) {
        m_step.setText(step);
        m_step.show();
        m_bar.show();
        adjustSize();
    }
    // A whole that is not known shows as work going on.
    const int permille = whole > 0 ? int(done * 1000 / whole) : 0;
    m_bar.setRange(0, whole > 0 ? 1000 : 0);
    m_bar.setValue(permille);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_painted.restart();
}

} // namespace velmora::ui
