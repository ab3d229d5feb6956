/*
 * Works a window by synthetic key, mouse and input-method events, and reads back what its controls
 * show. An action first checks that the window can take input, and one on a named control then
 * turns to the tabs around it. The event goes to the widget found, and settle() runs, so that the
 * next call sees the result. Keys pass through strike(), which wraps them in modifier events; text
 * that is not ASCII goes to the control as a committed phrase. The readers send no input, so they
 * also work on a window that lies under a modal one. What cannot be done or found is reported by
 * throwing Error.
 */
#include "support/window.h"

#include "ui/fields.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QPaintEngine>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <ranges>

namespace velmora::test {

namespace {

// The message is built before the call, even when the condition holds, so whatever it names must
// be readable in both cases.
void requireThat(bool condition, const QString& otherwise)
{
    if (!condition)
        throw Error(otherwise);
}

/// The page controls around a control, outermost first, each with the page that holds it.
QList<std::pair<QTabWidget*, int>> pagesAround(const QWidget& control)
{
    QList<std::pair<QTabWidget*, int>> pages;
    // findChildren lists a parent before its descendants, which gives the outermost-first order
    // that reach() depends on.
    for (QTabWidget* tabs : control.window()->findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(&control))
                pages.append({tabs, page});
        }
    }
    return pages;
}

// strike() presses in this order and releases in reverse, so Ctrl with Shift goes Shift down, Ctrl
// down, key, Ctrl up, Shift up.
const std::pair<Qt::KeyboardModifier, Qt::Key> modifierKeys[]{{Qt::ShiftModifier, Qt::Key_Shift},
                                                              {Qt::ControlModifier, Qt::Key_Control},
                                                              {Qt::AltModifier, Qt::Key_Alt},
                                                              {Qt::MetaModifier, Qt::Key_Meta}};

/// What X sends: the modifiers held before the key went down or up, and for Ctrl with a letter a control character.
void sendKey(QWidget& control, bool press, Qt::Key key, Qt::KeyboardModifiers held, QString text = {})
{
    // Letters map to 1 to 26 whatever their case: with Ctrl, "v" becomes 'V' - 'A' + 1 = 22. Other
    // texts are sent unchanged.
    if (held.testFlag(Qt::ControlModifier) && text.size() == 1 && text.front().toUpper() >= 'A'
        && text.front().toUpper() <= 'Z')
        text = QChar(text.front().toUpper().unicode() - 'A' + 1);
    QTest::simulateEvent(&control, press, key, held, text, false);
}

/// A key struck as on a real keyboard: each modifier goes down before it and comes up after it, as a key of its own.
void strike(QWidget& control, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Any of these events may close and delete the control. The pointer then turns null and the
    // remaining events are dropped.
    const QPointer<QWidget> receiver(&control);
    Qt::KeyboardModifiers held;
    for (const auto& [modifier, modifierKey] : modifierKeys) {
        if (modifiers.testFlag(modifier) && receiver) {
            // The event goes out before the flag is added, so a modifier's own press does not
            // report it as held: Shift goes down with none, then Ctrl with Shift.
            sendKey(*receiver, true, modifierKey, held);
            held |= modifier;
        }
    }
    // The keypad flag has no key of its own to press, so it is merely carried along with the main
    // key.
    held |= modifiers & Qt::KeypadModifier;
    if (receiver)
        sendKey(*receiver, true, key, held, text);
    // A modifier struck alone is held when it comes up.
    for (const auto& [modifier, modifierKey] : modifierKeys) {
        if (key == modifierKey)
            held |= modifier;
    }
    if (receiver)
        sendKey(*receiver, false, key, held, text);
    for (const auto& [modifier, modifierKey] : std::views::reverse(modifierKeys)) {
        if (modifiers.testFlag(modifier) && receiver) {
            // Here the flag is removed after the event, so a modifier still counts as held in its
            // own release.
            sendKey(*receiver, false, modifierKey, held);
            held &= ~modifier;
        }
    }
}

/// A key with a text of its own, as the keyboard has it: "A" and ":" with Shift.
void strike(QWidget& control, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // A key without a character yields 0, which must become an empty text and not a string made
    // from a null character.
    strike(control, key, modifiers, QTest::keyToAscii(key) ? QString(QTest::keyToAscii(key)) : QString());
}

/// Whether the control takes text from the input method, asked as Qt asks it for Fcitx. A widget that turns
/// Qt::WA_InputMethodEnabled off but still answers yes here gets the input method's text all the same. Fcitx 5 keeps a
/// box that hides its text, a password, on the keyboard layout.
bool takesInputMethod(QWidget& control)
{
    // An answer that the widget leaves out reads as an invalid value, hence as false or 0, and so
    // counts as taking no input method.
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
    QCoreApplication::sendEvent(&control, &query);
    const auto hints = Qt::InputMethodHints(query.value(Qt::ImHints).toInt());
    return query.value(Qt::ImEnabled).toBool() && !hints.testFlag(Qt::ImhHiddenText);
}

/// Text that no key of the keyboard types, written as the input method writes it: a phrase committed at once, to the
/// control that has the focus.
void commit(QWidget& control, const QString& phrase)
{
    // sendEvent() delivers to a widget whether or not it has the focus, so both conditions are
    // checked here by hand.
    requireThat(control.hasFocus(),
                control.objectName() + " does not have the focus, so the input method writes elsewhere");
    requireThat(takesInputMethod(control),
                control.objectName() + " takes no input method, so \"" + phrase + "\" cannot be typed into it");
    QInputMethodEvent composition;
    composition.setCommitString(phrase);
    QCoreApplication::sendEvent(&control, &composition);
}

/// ASCII key by key, and each run of other characters through the input method, as one phrase.
void typeKeys(QWidget& control, const QString& text)
{
    // The characters other than capitals that are struck with Shift, as on a US keyboard.
    static const QString shifted = R"(~!@#$%^&*()_+{}|:"<>?)";
    // Both halves of a surrogate pair are above 0x80, so such a character is never split between
    // two phrases.
    const auto isAscii = [](QChar character) { return character.unicode() < 0x80; };
    const QPointer<QWidget> receiver(&control);
    // There is no step in the loop header because a phrase advances by its whole length. The
    // receiver is fixed at the start: if the focus moves on midway, ASCII keys still go to the
    // first control, while a phrase throws in commit().
    for (qsizetype at = 0; at < text.size() && receiver;) {
        const QChar character = text[at];
        if (!isAscii(character)) {
            // In "ab日期c" the run starts at 2 and ends at 4, so "日期" is committed at once and the
            // loop goes on with "c".
            const qsizetype end = std::find_if(text.begin() + at, text.end(), isAscii) - text.begin();
            commit(*receiver, text.mid(at, end - at));
            at = end;
            continue;
        }
        // Qt's codes for printable ASCII keys equal the uppercase character: "a" and "A" both give
        // Key_A, and differ by Shift and by the text sent along.
        const auto key = character == '\n' ? Qt::Key_Return : Qt::Key(character.toUpper().unicode());
        const bool withShift = character.isUpper() || shifted.contains(character);
        strike(*receiver, key, withShift ? Qt::ShiftModifier : Qt::NoModifier, QString(character));
        ++at;
    }
}

// An empty title means the first column that is not hidden, whereas a given title also matches a
// hidden one. No match throws, so callers get a valid column.
int columnOf(const QTableView& grid, const QString& title)
{
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        if (title.isEmpty() ? !grid.isColumnHidden(column) : grid.model()->headerData(column, Qt::Horizontal) == title)
            return column;
    }
    throw Error(grid.objectName() + " has no column " + title);
}

QString cellText(const QTableView& grid, int row, int column)
{
    const QModelIndex cell = grid.model()->index(row, column);
    const QVariant tick = cell.data(Qt::CheckStateRole);
    // A cell with a check state reads as "1" when fully checked and otherwise as "0"; its display
    // text is then ignored.
    return tick.isValid() ? QString::number(tick.toInt() == Qt::Checked) : cell.data().toString();
}

// The point is in viewport coordinates, so the scrolling has to come before the rectangle is asked
// for. A row out of range gives an invalid index and throws, where it would otherwise yield a
// meaningless point.
QPoint pointOf(QAbstractItemView& view, const QModelIndex& cell)
{
    requireThat(cell.isValid(), view.objectName() + " has no such row");
    view.scrollTo(cell);
    return view.visualRect(cell).center();
}

/// A device that keeps what is written on it and draws nothing.
class TextRecorder : public QPaintDevice {
public:
    // Size and resolution are copied when the recorder is made. The horizontal resolution serves
    // for both axes.
    explicit TextRecorder(const QWidget& widget)
        : m_size(widget.size())
        , m_dpi(widget.logicalDpiX())
    {
    }

    QStringList texts() const { return m_engine.texts; }

    QPaintEngine* paintEngine() const override { return &m_engine; }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming all features lets QPainter pass its drawing on as it is, instead of emulating
        // what an engine lacks.
        Engine()
            : QPaintEngine(AllFeatures)
        {
        }

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        void drawPath(const QPainterPath&) override { }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }

        QStringList texts;
    };

    // Fonts and layout are scaled by these answers, so they follow the widget's own size and
    // resolution.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // Pixels to millimetres: 960 pixels at 96 dpi are 960 * 25.4 / 96 = 254 mm.
            return int(m_size.width() * 25.4 / m_dpi);
        case PdmHeightMM:
            return int(m_size.height() * 25.4 / m_dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // This metric is a fixed-point number, so the ratio of 1 given above is expressed here
            // as the scale factor itself.
            return int(devicePixelRatioFScale());
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDepth:
            return 32;
        default:
            return QPaintDevice::metric(metric);
        }
    }

    QSize m_size;
    int m_dpi;
    // Mutable because paintEngine() is const but must hand out an engine that can be written to.
    mutable Engine m_engine;
};

} // namespace

QStringList paintedTexts(QWidget& widget)
{
    TextRecorder recorder(widget);
    widget.render(&recorder);
    return recorder.texts();
}

void settle()
{
    // processEvents() leaves deleteLater() requests pending, so they are sent explicitly. The
    // second round takes up what the first one caused, such as events posted while an object was
    // being destroyed.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The window is watched, not owned. Once it is destroyed, isOpen() is false and widget() throws.
Window::Window(QWidget* window)
    : m_window(window)
{
}

QWidget& Window::widget() const
{
    requireThat(m_window, "there is no such window");
    return *m_window;
}

// For a window already destroyed the error is that of widget(), since name() is evaluated for the
// message. Activation is followed by settle() so that the focus has its chance to arrive before
// any key is sent.
void Window::requireInput() const
{
    requireThat(isOpen(), name() + " is not open");
    const QWidget* modal = QApplication::activeModalWidget();
    requireThat(!modal || modal == m_window || name() == "ZeltoPreview", name() + " is under a modal window");
    m_window->activateWindow();
    settle();
}

QWidget& Window::reach(const QString& name) const
{
    requireInput();
    QWidget& control = find(name);
    // An outer tab must be turned first, because the tab bar of an inner page control is out of
    // sight until then. A tab that is itself hidden is not clicked, so its control fails the
    // visibility check below.
    for (const auto& [tabs, page] : pagesAround(control)) {
        if (tabs->isTabVisible(page) && tabs->currentIndex() != page)
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
    }
    settle();
    requireThat(control.isVisible() && control.isEnabled(), name + " is hidden or disabled");
    return control;
}

void Window::click(const QString& name) const
{
    // Actions are looked up first, so an action wins over a widget of the same name.
    if (auto* item = widget().findChild<QAction*>(name))
        return clickMenuItem(*item);
    QWidget& control = reach(name);
    // Near the left edge, because on a wide check box the centre may lie beyond the indicator and
    // label, where a click does nothing.
    QTest::mouseClick(&control, Qt::LeftButton, {}, {8, control.height() / 2});
    settle();
}

void Window::clickMenuItem(QAction& item) const
{
    requireInput();
    // An item of a pop-up menu is made current in the opened menu and taken with Return; one that
    // sits on the menu bar is clicked in its place there.
    if (auto* menu = qobject_cast<QMenu*>(item.associatedObjects().value(0))) {
        menu->popup(m_window->geometry().center());
        menu->setActiveAction(&item);
        strike(*menu, Qt::Key_Return, Qt::NoModifier);
    } else {
        auto* bar = qobject_cast<QMenuBar*>(item.associatedObjects().value(0));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(&item).center());
    }
    settle();
}

void Window::doubleClick(const QString& name) const
{
    QTest::mouseDClick(&reach(name), Qt::LeftButton);
    settle();
}

void Window::type(const QString& name, const QString& text) const
{
    QWidget& control = reach(name);
    control.setFocus();
    strike(control, Qt::Key_A, Qt::ControlModifier);
    // Deleting is a step of its own so that an empty text still clears the control.
    strike(control, Qt::Key_Delete, Qt::NoModifier);
    typeKeys(control, text);
    settle();
}

void Window::paste(const QString& name, const QString& text) const
{
    QWidget& control = reach(name);
    control.setFocus();
    // The clipboard keeps this text afterwards. Pasting replaces the selection, so no Delete is
    // needed.
    QApplication::clipboard()->setText(text);
    strike(control, Qt::Key_A, Qt::ControlModifier);
    strike(control, Qt::Key_V, Qt::ControlModifier);
    settle();
}

void Window::choose(const QString& name, const QString& entry) const
{
    QWidget& control = reach(name);
    control.setFocus();
    if (auto* tree = qobject_cast<QTreeWidget*>(&control)) {
        // If no node matches, the null item turns into an invalid index, and pointOf() throws. Of
        // several matches the first is taken.
        const auto* node = tree->findItems(entry, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, pointOf(*tree, tree->indexFromItem(node)));
    } else {
        auto& list = find<QComboBox>(name);
        requireThat(list.findText(entry) >= 0, name + " does not offer " + entry);
        // F4 opens the list, the entry is made current in it, and Return in the list confirms it,
        // so the box reacts as to a user's choice.
        strike(list, Qt::Key_F4, Qt::NoModifier);
        list.view()->setCurrentIndex(list.model()->index(list.findText(entry), 0));
        strike(*list.view(), Qt::Key_Return, Qt::NoModifier);
    }
    settle();
}

void Window::fill(const QList<std::pair<QString, QString>>& inputs) const
{
    // Inputs are applied in the given order, so one may depend on what an earlier one changed. A
    // check box that already shows "1" is left alone for "1", since a click would untick it.
    for (const auto& [name, input] : inputs) {
        if (qobject_cast<QComboBox*>(&find(name)))
            choose(name, input);
        else if (!qobject_cast<QAbstractButton*>(&find(name)))
            type(name, input);
        else if (text(name) != input)
            click(name);
    }
}

void Window::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    requireInput();
    // The focus is read after requireInput(), which may have moved it. Without a focused control
    // the window itself gets the key.
    strike(m_window->focusWidget() ? *m_window->focusWidget() : *m_window, key, modifiers);
    settle();
}

void Window::keys(const QString& text) const
{
    requireInput();
    typeKeys(m_window->focusWidget() ? *m_window->focusWidget() : *m_window, text);
    settle();
}

void Window::clickRow(const QString& grid, int row, const QString& column, Qt::MouseButton button) const
{
    // Called for its checks and for turning to the tab; the grid is then fetched again by its real
    // type.
    reach(grid);
    auto& view = find<QTableView>(grid);
    QTest::mouseClick(view.viewport(), button, {}, pointOf(view, view.model()->index(row, columnOf(view, column))));
    settle();
}

void Window::doubleClickRow(const QString& grid, int row) const
{
    clickRow(grid, row);
    // The position is worked out afresh, since the first click may have scrolled or refilled the
    // grid.
    auto& view = find<QTableView>(grid);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                       pointOf(view, view.model()->index(row, columnOf(view, {}))));
    settle();
}

void Window::close() const
{
    requireInput();
    // The window may refuse to close, for instance by asking a question first; isOpen() tells how
    // it went.
    m_window->close();
    settle();
}

QString Window::text(const QString& name) const
{
    const QWidget& control = find(name);
    // Comes before the properties, because a check box also has a "text", which is its caption.
    if (const auto* box = qobject_cast<const QAbstractButton*>(&control); box && box->isCheckable())
        return QString::number(box->isChecked());
    // The first property that the control has decides, even if it is empty. An unknown property
    // reads as invalid and the search goes on.
    for (const char* property : {"currentText", "plainText", "text", "title"}) {
        if (const QVariant shown = control.property(property); shown.isValid())
            return shown.toString();
    }
    throw Error(name + " shows no text");
}

QStringList Window::texts(const QStringList& names) const
{
    QStringList shown;
    for (const QString& name : names)
        shown << text(name);
    return shown;
}

QStringList Window::entries(const QString& list) const
{
    const auto& box = find<QComboBox>(list);
    QStringList entries;
    for (int entry = 0; entry < box.count(); ++entry)
        entries << box.itemText(entry);
    return entries;
}

QStringList Window::onScreen() const
{
    QStringList shown = paintedTexts(widget());
    for (const QAbstractItemView* view : widget().findChildren<QAbstractItemView*>()) {
        // Leaves out the lists of closed drop-downs, which are children of the window too. A view
        // without a current row is reported with row -1.
        if (view->isVisible()) {
            const QModelIndex current = view->currentIndex();
            shown << view->objectName() + " at " + QString::number(current.row()) + ' ' + current.data().toString();
        }
    }
    return shown;
}

bool Window::isShown(const QString& name) const
{
    const QWidget& control = find(name);
    const QWidget* within = &widget();
    for (const auto& [tabs, page] : pagesAround(control)) {
        if (!tabs->isTabVisible(page))
            return false;
        within = tabs->widget(page);
    }
    // Visibility is judged up to the innermost page, not the window, because a page that is not in
    // front is hidden. If the control is that page itself, it counts as shown, its tab having been
    // checked above.
    return within == &control || control.isVisibleTo(within);
}

QString Window::focused() const
{
    // A window remembers its focus widget, so this answers even while another window is active.
    return widget().focusWidget() ? widget().focusWidget()->objectName() : QString();
}

QStringList Window::column(const QString& grid, const QString& title) const
{
    const auto& view = find<QTableView>(grid);
    const int column = columnOf(view, title);
    QStringList cells;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        cells << cellText(view, row, column);
    return cells;
}

QStringList Window::rows(const QString& grid) const
{
    const auto& view = find<QTableView>(grid);
    QStringList rows;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < view.model()->columnCount(); ++column) {
            if (!view.isColumnHidden(column))
                cells << cellText(view, row, column);
        }
        rows << cells.join('|');
    }
    return rows;
}

QStringList Window::layout(const QString& grid) const
{
    const auto& view = find<QTableView>(grid);
    QStringList columns;
    for (int column = 0; column < view.model()->columnCount(); ++column) {
        if (!view.isColumnHidden(column)) {
            columns << view.model()->headerData(column, Qt::Horizontal).toString() + ':'
                           + QString::number(view.columnWidth(column));
        }
    }
    return columns;
}

QStringList Window::printTo(const QString& pdf) const
{
    // A file left from an earlier run could otherwise be read as this run's output.
    QFile::remove(pdf);
    QTimer answer;
    // The click below may not return while the set-up dialog is open, so the dialog is filled in
    // from a timer that fires in its event loop. The timer repeats until a visible dialog turns
    // up.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* setUp = widget().findChild<QDialog*>(); setUp && setUp->isVisible()) {
            auto* printers = setUp->findChild<QComboBox*>("printers");
            printers->setCurrentIndex(printers->count() - 1);
            setUp->findChild<QLineEdit*>("filename")->setText(pdf);
            setUp->accept();
        }
    });
    answer.start(10);
    click("ToolButton10");
    answer.stop();
    click("ToolButton11");

    QStringList pages = readPdf("pdftotext", {"-layout", pdf, "-"}).split('\f');
    // pdftotext ends each page with a form feed, so "A\fB\f" splits into "A", "B" and an empty
    // rest, which is dropped.
    pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* popup = QApplication::activePopupWidget();
    // An open popup takes the keyboard although the focus widget of the application stays the
    // same, so it is asked first, and within it the child that has the focus.
    QWidget* receiver = popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : QApplication::focusWidget();
    requireThat(receiver, "nothing has the keyboard");
    strike(*receiver, key, modifiers);
    settle();
}

QString readPdf(const QString& tool, const QStringList& arguments)
{
    QProcess reader;
    reader.start(tool, arguments);
    // Waiting also fails if the tool cannot be started or exceeds the default time limit, so a
    // missing tool gives this error too.
    requireThat(reader.waitForFinished() && reader.exitCode() == 0, tool + " cannot read " + arguments.join(' '));
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace velmora::test
