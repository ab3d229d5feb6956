/*
 * A line edit for a date, with a drop-down calendar and stepping by keys or wheel. The text may be
 * incomplete while the user types; it is parsed on demand and rewritten in full on Enter, on
 * leaving the field and when the value is read. The last accepted text is kept in m_held, so that
 * Esc can bring it back. Calendar, stepping and loading all go through setDay, which keeps text
 * and m_held in step.
 */
#include "ui/datebox.h"

#include "db/dates.h"
#include "os/clock.h"
#include "ui/guard.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmora::ui {

namespace {

// Dates set by the program are clamped to these bounds, while typed ones outside them count as
// invalid. Both years have four digits, which the fixed selection offsets in step rely on.
const QDate earliest(1752, 9, 14);
const QDate latest(9999, 12, 31);

bool isDateCharacter(QChar typed)
{
    return (typed >= '0' && typed <= '9') || typed == '-';
}

int buttonWidth(const QWidget& box)
{
    return box.fontMetrics().height() + 6;
}

} // namespace

DateBox::DateBox(const FieldNames& names)
    : FieldOf(names)
    , m_button(new QToolButton(this))
{
    // Without an input method, digits arrive as plain key presses, which keyPressEvent can filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    m_button->setObjectName(names.name + "Calendar");
    m_button->setArrowType(Qt::DownArrow);
    // A click on the button must not take the focus from the box, or the half-typed text would be
    // completed first.
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setCursor(Qt::ArrowCursor);
    m_button->setToolTip("选择日期");
    on(*m_button, &QToolButton::clicked, *this, [this] { openCalendar(); });
    reset();
}

DateBox& DateBox::initially(QDate (*fromToday)(QDate))
{
    // The function is kept, not its result, so each reset computes the default anew from the
    // current day.
    m_initial = fromToday;
    reset();
    return *this;
}

// Returns the shown date after writing it in full. Unreadable text gives an invalid date if the
// box is hidden or disabled, since the user could not correct it there; otherwise it is selected
// and refused with a message.
QDate DateBox::day()
{
    if (const std::optional<QDate> shown = shownDay()) {
        writeInFull();
        return *shown;
    }
    if (isHidden() || !isEnabled())
        return {};
    selectAll();
    refuse(*this, title() + "不是有效的日期！");
}

void DateBox::setDay(QDate day)
{
    setText(db::dateText(std::clamp(day, earliest, latest)));
    m_held = text();
}

void DateBox::reset()
{
    setDay(m_initial ? m_initial(os::today()) : os::today());
}

void DateBox::load(const db::Value& stored)
{
    // Only the part before the first space is read, so 2024-03-01 10:30:00 loads as 2024-03-01.
    // Text that is no date loads as today.
    setDay(db::readDate(stored.text().section(' ', 0, 0)).value_or(os::today()));
}

db::Value DateBox::value()
{
    const QDate given = day();
    return given.isValid() ? db::Value(given) : db::Value();
}

QCalendarWidget& DateBox::calendar()
{
    // Popup and calendar are created together on first use, so m_popup may be used only after this
    // method has run.
    if (!m_calendar) {
        m_popup = new QWidget(this, Qt::Popup);
        m_popup->setObjectName(objectName() + "Popup");
        m_calendar = new QCalendarWidget(m_popup);
        m_calendar->setObjectName("calendar");
        m_calendar->setDateRange(earliest, latest);
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        auto* layout = new QVBoxLayout(m_popup);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_calendar);
        const auto choose = [this](QDate chosen) {
            setDay(chosen);
            m_popup->close();
            setFocus(Qt::PopupFocusReason);
        };
        on(*m_calendar, &QCalendarWidget::clicked, *this, choose);
        on(*m_calendar, &QCalendarWidget::activated, *this, choose);
    }
    return *m_calendar;
}

void DateBox::openCalendar()
{
    if (isReadOnly() || !isEnabled())
        return;
    // Unreadable text opens the calendar on today.
    calendar().setSelectedDate(shownDay().value_or(os::today()));
    fitCalendar();
    // The final size has to be known before the place is chosen.
    m_popup->adjustSize();
    const QRect screen = this->screen()->availableGeometry();
    QPoint at = mapToGlobal(rect().bottomLeft());
    // If there is no room below, the popup goes above the box. With a screen bottom of 1040, a box
    // ending at 900 and a popup 300 high, 1200 exceeds 1040.
    if (at.y() + m_popup->height() > screen.bottom())
        at.setY(mapToGlobal(QPoint()).y() - m_popup->height());
    // The inner max keeps the upper limit from falling below the lower one when the popup is wider
    // than the screen, which std::clamp does not allow.
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() - m_popup->width())));
    m_popup->move(at);
    m_popup->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

/// Every row, the weekday names' too, as high as its text. Qt's own size leaves the last row, or the names, cut off.
void DateBox::fitCalendar()
{
    // These are inner parts of Qt's calendar; if either is not found, Qt's own size stays.
    auto* days = m_calendar->findChild<QTableView*>();
    const QWidget* navigation = m_calendar->findChild<QWidget*>("qt_calendar_navigationbar");
    if (!days || !navigation)
        return;
    // Fonts and styles are applied on polishing; before the first show, the metrics would
    // otherwise be those of an unstyled widget.
    m_popup->ensurePolished();
    days->ensurePolished();
    const int row = std::max(days->verticalHeader()->minimumSectionSize(), days->fontMetrics().height() + 4);
    const int frame = days->height() - days->viewport()->height();
    // For example, a navigation bar of 30, 7 rows of 20 and a frame of 2 make 172.
    m_calendar->setMinimumHeight(navigation->sizeHint().height() + days->model()->rowCount() * row
                                 + std::max(frame, 2 * days->frameWidth()));
}

bool DateBox::event(QEvent* event)
{
    // Esc cancels the typing before it can close the window.
    if (event->type() == QEvent::ShortcutOverride && cancelsTyping(static_cast<QKeyEvent&>(*event))) {
        // Accepting the override makes Qt deliver Esc as an ordinary key press, and keyPressEvent
        // then restores the text.
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    // Keys on the keypad carry a modifier of their own, which must not make them differ from the
    // others.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_F4 || ((key == Qt::Key_Down || key == Qt::Key_Up) && modifiers == Qt::AltModifier))
        return openCalendar();
    if (cancelsTyping(*event)) {
        setText(m_held);
        selectAll();
        return;
    }
    static const std::map<int, int> steps{
        {Qt::Key_Up, 1}, {Qt::Key_Down, -1}, {Qt::Key_PageUp, 10}, {Qt::Key_PageDown, -10}};
    if (const auto stepping = steps.find(key); stepping != steps.end() && modifiers == Qt::NoModifier) {
        // In a read-only box the key is still consumed, but changes nothing.
        if (!isReadOnly())
            step(partAt(cursorPosition()), stepping->second);
        return;
    }
    // Completes the text before QLineEdit handles Enter, so that receivers of its signals see the
    // full date.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        writeInFull();
    // Only printable characters typed without Ctrl, Alt or Meta are filtered; Backspace and
    // shortcuts pass on to QLineEdit.
    const bool typesCharacter = event->text().size() == 1 && event->text().front().isPrint()
                             && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typesCharacter && !isDateCharacter(event->text().front()))
        return;
    QLineEdit::keyPressEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A message box or a menu only borrows the focus.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        writeInFull();
}

void DateBox::wheelEvent(QWheelEvent* event)
{
    // One notch is 120, so a delta of 240 makes two steps. Smaller movements round to 0 and go to
    // the base class.
    const int steps = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (isReadOnly() || !isEnabled() || steps == 0)
        return QLineEdit::wheelEvent(event);
    // The part under the mouse pointer is stepped, not the one at the text cursor.
    step(partAt(cursorPositionAt(event->position().toPoint())), steps);
    event->accept();
}

void DateBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    const int width = buttonWidth(*this);
    // The margin keeps the text from running under the button.
    setTextMargins(0, 0, width, 0);
    m_button->setGeometry(this->width() - width - 1, 1, width, height() - 2);
}

QSize DateBox::sizeHint() const
{
    const int width = fontMetrics().horizontalAdvance("0000-00-00") + buttonWidth(*this) + 14;
    return {width, QLineEdit::sizeHint().height()};
}

std::optional<QDate> DateBox::shownDay() const
{
    const std::optional<QDate> shown = db::readTypedDate(db::trimmed(text()));
    return shown && *shown >= earliest && *shown <= latest ? shown : std::nullopt;
}

void DateBox::writeInFull()
{
    // Text that is no valid date stays as typed, and m_held keeps the last good one for Esc.
    if (const std::optional<QDate> shown = shownDay()) {
        // setText moves the cursor and clears the undo history, so it is called only when the text
        // changes.
        if (text() != db::dateText(*shown))
            setText(db::dateText(*shown));
        m_held = text();
    }
}

DateBox::Part DateBox::partAt(int position) const
{
    // With dashes, those before the position are counted: position 6 in 2024-03-01 has one before
    // it, which means the month. Without dashes the digits decide: in 20240301, up to position 4
    // is the year, up to 6 the month, and the rest the day.
    const QString before = text().left(position);
    if (text().contains('-'))
        return Part(std::min<qsizetype>(before.count('-'), 2));
    const qsizetype digits = before.size();
    return digits <= 4 ? Part::Year : digits <= 6 ? Part::Month : Part::Day;
}

void DateBox::step(Part part, int steps)
{
    const std::optional<QDate> shown = shownDay();
    if (!shown)
        return;
    // QDate shortens a day that the target month lacks: one month after 2024-01-31 is 2024-02-29.
    setDay(part == Part::Year    ? shown->addYears(steps)
           : part == Part::Month ? shown->addMonths(steps)
                                 : shown->addDays(steps));
    // The part stays selected, to be stepped on or typed over.
    static const int starts[]{0, 5, 8};
    // The offsets fit because setDay has just written the full form: the year at 0, the month at
    // 5, the day at 8.
    setSelection(starts[int(part)], part == Part::Year ? 4 : 2);
}

bool DateBox::cancelsTyping(const QKeyEvent& event) const
{
    // Once the text equals m_held again this is false, so a second Esc is free to close the
    // window.
    return event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier && !m_held.isEmpty()
        && text() != m_held;
}

DateBox& date(const QString& name, const QString& caption, const QString& column, const QString& parameter)
{
    return *new DateBox({name, caption, column, parameter});
}

} // namespace velmora::ui
