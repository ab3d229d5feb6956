#pragma once

#include "os/error.h"

#include <QPointer>
#include <QWidget>

class QAction;

namespace velmora::test {

/// Works a real window as a user would, by key and mouse events on controls found by their object names.
/// Like a user it turns to the tab that a control is on, and cannot reach one that is hidden, disabled or under
/// a modal window: trying throws.
class Window {
public:
    explicit Window(QWidget* window);

    QWidget& widget() const;
    QString name() const { return widget().objectName(); }
    QString caption() const { return widget().windowTitle(); }
    bool isOpen() const { return m_window && m_window->isVisible(); }

    template <class Control = QWidget>
    Control& find(const QString& name) const
    {
        if (auto* control = widget().findChild<Control*>(name))
            return *control;
        throw Error(this->name() + " has no such control as " + name);
    }

    /// A button, a check box, an edit, or an item of the main menu or of a pop-up menu.
    void click(const QString& name) const;
    void doubleClick(const QString& name) const;

    /// Replaces the text of an edit, a memo, or a date, time or spin box: typed as by keys(), or pasted all at once.
    void type(const QString& name, const QString& text) const;
    void paste(const QString& name, const QString& text) const;

    /// An entry of a drop-down list, or a node of a tree.
    void choose(const QString& name, const QString& entry) const;

    /// Types, chooses, or ticks ("1") and unticks ("0"), as each control needs.
    void fill(const QList<std::pair<QString, QString>>& inputs) const;

    /// A key for whichever control has the focus, struck as on a real keyboard: each modifier is a key of its own,
    /// down before it and up after it. A modifier may be struck alone.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;

    /// Types into whichever control has the focus, over what is selected: ASCII key by key, and each run of other
    /// characters as one phrase committed by the input method. A control that takes no input method refuses such text,
    /// as it does on the desktop. Every test that types goes through the keys of this harness.
    void keys(const QString& text) const;

    /// A cell of a grid, by the title of its column; without one, the first that is shown.
    void clickRow(const QString& grid, int row, const QString& column = {},
                  Qt::MouseButton button = Qt::LeftButton) const;
    void doubleClickRow(const QString& grid, int row) const;

    /// The close box.
    void close() const;

    /// What a control shows; for a check box or a radio button "1" or "0".
    QString text(const QString& name) const;
    QStringList texts(const QStringList& names) const;
    QStringList entries(const QString& list) const;

    /// All that the window shows: the texts that it draws, and the current row of each list and tree.
    QStringList onScreen() const;

    /// Whether the user can get to see it, if need be by turning to its tab.
    bool isShown(const QString& name) const;
    QString focused() const;

    /// A grid's cells under one title, which may be hidden; its shown cells, row by row, joined by "|"; and its shown
    /// columns as "title:width".
    QStringList column(const QString& grid, const QString& title) const;
    QStringList rows(const QString& grid) const;
    QStringList layout(const QString& grid) const;

    /// For a print preview: prints to a PDF file through the real set-up dialog, and returns the text of each page.
    QStringList printTo(const QString& pdf) const;

private:
    QWidget& reach(const QString& name) const;
    void requireInput() const;
    void clickMenuItem(QAction& item) const;

    QPointer<QWidget> m_window;
};

/// What a tool of poppler (pdftotext, pdftohtml) reads from a PDF file, as it stands.
QString readPdf(const QString& tool, const QStringList& arguments);

/// A key for whatever has the keyboard: an open calendar or menu, or else the focused control. Struck as by
/// Window::press.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Lets the program take the events that are waiting.
void settle();

/// The texts that a widget and its children hand to the painter, in the order drawn. A text is drawn in runs of one
/// script; one that was taken for markup would lack its tags.
QStringList paintedTexts(QWidget& widget);

} // namespace velmora::test
