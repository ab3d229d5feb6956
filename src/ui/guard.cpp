/*
 * Ends a running handler by throwing Abort, after whatever message is due, and catches it in
 * guard(), which turns other standard exceptions into an error box.
 */
#include "ui/guard.h"

#include "ui/messages.h"

#include <QTabWidget>

namespace velmora::ui {

void stop()
{
    throw Abort();
}

void stopWithError(const QString& text)
{
    showError(text);
    stop();
}

void stopWithNotice(const QString& text)
{
    showNotice(text);
    stop();
}

void refuse(QWidget& control, const QString& text)
{
    showError(text);
    // Tabs may be nested, so every tab widget of the window turns to the page that holds the
    // control.
    for (QTabWidget* tabs : control.window()->findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->isTabVisible(page) && tabs->widget(page)->isAncestorOf(&control))
                tabs->setCurrentIndex(page);
        }
    }
    if (control.isVisible())
        control.setFocus();
    stop();
}

void guard(const Handler& handler) noexcept
{
    try {
        handler();
    } catch (const Abort&) {
        // The handler has said what there was to say.
    } catch (const std::exception& failure) {
        showError(QString::fromUtf8(failure.what()));
    }
}

} // namespace velmora::ui
