#pragma once

#include "ui/buttons.h"
#include "ui/fields.h"

#include <QDialog>

namespace velmora::ui {

/// The base of every window but the main window and the preview. A window is created once, and prepared afresh by
/// its opener before each showModal().
///
/// Enter presses the button that has the focus, and otherwise does nothing unless the window says so; likewise Escape.
/// However the window closes, it closes the datasets of its grids and switches their filters off.
///
/// A window that is larger than the screen is made to fit: its grids give up what space they can, and the rest of
/// its body scrolls, to whichever control has the focus. A window that fits keeps its size.
class Dialog : public QDialog {
    Q_OBJECT

public:
    /// The size of a window with a long list. It fits a small screen.
    static constexpr QSize listSize{1200, 640};

    /// Shows the window over the one in front, centred, with the focus on its first input, and returns at once.
    /// It blocks the windows under it, but not a print preview.
    void showModal();

    void done(int result) override;

protected:
    Dialog(const QString& name, const QString& caption);

    /// The window is as high as its content needs, and at least so wide.
    void setBody(const Items& items, int width = 0);
    void setBody(const Items& items, QSize size);

    /// Call after setBody().
    void allowMaximizing();

    /// Enter moves the focus to the next control, past the tool buttons that Tab stops at.
    void EnterToNextControl();

    /// Marks the button that Enter, or Escape, presses.
    QPushButton& pressedByEnter(QPushButton& button);
    QPushButton& pressedByEscape(QPushButton& button);

    /// A button that closes the window, and the same for a tool bar.
    QPushButton& closeButton(const QString& name, const QString& caption = "取消");
    QToolButton& exitButton(const QString& name);

    /// A tab order that is not the order of declaration.
    void orderTabs(const QStringList& names);

    Fields fields() const { return Fields(*this); }

    /// Brings the first tab of every page control to the front.
    void showFirstTabs();

    /// Puts the window where it is to appear.
    virtual void place();

    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class Scroller;

    void holdBody(const Item& body);
    void fitScreen();
    void pressEnter();
    void focusNextInput();
    void focusFirstInput();

    QWidget* m_body = nullptr;
    Scroller* m_scroller = nullptr;
    QSize m_size; ///< Unless the body gives the size.

    bool m_enterMovesOn = false;
    QPushButton* m_enterButton = nullptr;
    QPushButton* m_escapeButton = nullptr;
};

/// Centres it on the screen of the window in front, with its title bar on the screen.
void centreOnScreen(QWidget& window);

/// Moves it as little as it takes to bring it, with its title bar, onto its screen: its top left corner first, where
/// it is larger.
void keepOnScreen(QWidget& window);

/// What the window manager adds around a window, judged by the window in front.
QMargins frameAround();

/// Shows a window and has it painted, before work that keeps the program from painting. It takes no input meanwhile.
void showAtOnce(QWidget& window);

} // namespace velmora::ui
