/*
 * Moves the program between a large and a small screen and checks that its windows and the printer
 * set-up stay fully visible. The fixture logs in once per test; its helpers then move a window,
 * open others through a chain of clicks and close them again. Sizes are first recorded on the
 * large screen, so that the return to it can be compared.
 */
#include "support/program.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace velmora::test {

namespace {

/// The office's screen, and beside it a laptop of 1366 by 768 pixels at 150 %, on which the main window is moved.
class SmallScreen : public ProgramTest {
protected:
    SmallScreen()
    {
        office.addProperty("FC202403150001");
        logIn();
    }

    static QScreen& screen(const QString& name)
    {
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->name() == name)
                return *screen;
        }
        // A wrong name ends the test here, since a reference cannot stand for no screen.
        throw Error("no screen " + name);
    }

    static void moveTo(QScreen& screen, QWidget& window)
    {
        // `windowHandle()` is null until the window has a native handle, so the window must have
        // been shown before it is moved.
        window.windowHandle()->setScreen(&screen);
        window.setGeometry(screen.availableGeometry());
        settle();
    }

    static void moveTheMainWindowTo(QScreen& screen) { moveTo(screen, mainForm().widget()); }

    /// The first step is taken in the main window, the others in the window in front.
    Window openBy(const QStringList& steps)
    {
        open(steps.first());
        for (const QString& step : steps.mid(1))
            front().click(step);
        return front();
    }

    static void closeAll()
    {
        // Closes from the front backwards: after N9 and SpeedButton1 two windows are open, and the
        // loop ends when no modal one is left.
        while (QApplication::activeModalWidget())
            QApplication::activeModalWidget()->close();
        settle();
    }

    /// Whether the user sees the whole control, on the screen and not scrolled away.
    static bool isWhollyShown(const QWidget& control, const QScreen& screen)
    {
        const QRect onScreen(control.mapToGlobal(QPoint()), control.size());
        // The position alone is not enough. A control scrolled half out of its area can still lie
        // within the screen, but its visible region is then smaller than its rectangle.
        return screen.availableGeometry().contains(onScreen) && control.visibleRegion() == QRegion(control.rect());
    }
};

} // namespace

TEST_F(SmallScreen, FitsAWindowThatIsLargerAndShowsEachButtonThatTabReaches)
{
    const struct {
        QStringList steps;
        QString window, button;
    } cases[] = {
        {{"ToolButton1"}, "fyxxForm", "BitBtn1"},
        {{"ToolButton2"}, "khxxForm", "BitBtn1"},
        {{"N9", "SpeedButton1"}, "qyxxForm", "BitBtn4"},
        {{"N12"}, "khglForm", "SpeedButton6"},
    };
    std::map<QString, QSize> sizes;
    for (const auto& shown : cases) {
        // Taken before the move, as the measure for the last loop.
        sizes[shown.window] = openBy(shown.steps).widget().size();
        closeAll();
    }

    // At 150 % the 1366 by 768 pixels leave about 911 by 512 units for the layout, before any task
    // bar is taken off.
    QScreen& laptop = screen("laptop");
    moveTheMainWindowTo(laptop);
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.window.toStdString());
        const Window window = openBy(shown.steps);
        ASSERT_EQ(window.name(), shown.window);
        EXPECT_EQ(window.widget().screen(), &laptop);
        // The frame includes the title bar, which must stay within reach as well.
        EXPECT_TRUE(laptop.availableGeometry().contains(window.widget().frameGeometry()));
        // Tab has to bring the button into view by itself; the limit of 80 ends the walk if the
        // focus never gets there.
        for (int step = 0; step < 80 && window.focused() != shown.button; ++step)
            window.press(Qt::Key_Tab);
        EXPECT_TRUE(isWhollyShown(window.find(shown.button), laptop));
        closeAll();
    }

    // Back on the large screen, each window has the size that it had there.
    moveTheMainWindowTo(screen("office"));
    for (const auto& shown : cases) {
        EXPECT_EQ(openBy(shown.steps).widget().size(), sizes[shown.window]) << shown.window.toStdString();
        closeAll();
    }
}

TEST_F(SmallScreen, KeepsThePrinterSetUpOnTheScreenWhenItOpensOut)
{
    QScreen& laptop = screen("laptop");
    moveTheMainWindowTo(laptop);
    mainForm().click("BitBtn4");
    const Window preview = previews().first();
    // The preview itself is placed on the small screen, as the set-up opens from there.
    moveTo(laptop, preview.widget());

    // Where the set-up stands as it opens, as 选项 opens it out, and after.
    QList<QRect> frames;
    // The set-up is modal and holds up the click that opens it, so a timer has to watch and close
    // it from within.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* setUp = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        // Ticks before the dialog is visible do not count, so the first frame is the one it opens
        // with.
        if (!setUp || !setUp->isVisible())
            return;
        frames << setUp->frameGeometry();
        if (frames.size() == 1) {
            for (QPushButton* button : setUp->findChildren<QPushButton*>()) {
                // The click is queued and runs after this handler has returned. Frames 2 to 5 thus
                // follow the opening out, and the fifth closes the dialog.
                if (button->text().startsWith("选项"))
                    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
            }
        } else if (frames.size() == 5) {
            setUp->reject();
        }
    });
    answer.start(20);
    preview.click("ToolButton10");
    ASSERT_THAT(frames, testing::SizeIs(5));
    // Shows that the dialog really grew; otherwise the check of the frames would prove nothing
    // about opening out.
    EXPECT_GT(frames.last().height(), frames.first().height());
    for (const QRect& frame : frames)
        EXPECT_TRUE(laptop.availableGeometry().contains(frame))
            << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
}

} // namespace velmora::test
