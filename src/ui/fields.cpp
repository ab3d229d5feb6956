#include "ui/fields.h"

#include "db/dates.h"
#include "os/clock.h"
#include "ui/buttons.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace velmora::ui {

namespace {

bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// Whether a typed character may enter a number box. Backspace and the editing keys type no character.

bool DigitKeyFilter(QChar typed)
{
    return !typed.isPrint() || (typed >= '0' && typed <= '9');
}

bool DecimalKeyFilter(QChar typed)
{
    return DigitKeyFilter(typed) || typed == '.';
}

bool isDateCharacter(QChar typed)
{
    return (typed >= '0' && typed <= '9') || typed == '-';
}

/// Whether a key edits a text, rather than stepping, leaving or cancelling.
bool editsText(const QKeyEvent& event)
{
    for (const auto edit : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::SelectAll,
                            QKeySequence::Undo, QKeySequence::Redo}) {
        if (event.matches(edit))
            return true;
    }
    static const QList<int> editingKeys{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                        Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End};
    const bool typesCharacter = event.text().size() == 1 && event.text().front().isPrint();
    return editingKeys.contains(event.key())
        || (typesCharacter && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
}

} // namespace

TextBox::TextBox(const FieldNames& names, Content content)
    : FieldOf(names)
    , m_content(content)
{
    if (content != Content::Text)
        setAttribute(Qt::WA_InputMethodEnabled, false);
}

TextBox& TextBox::initially(const QString& text)
{
    m_initial = text;
    reset();
    return *this;
}

TextBox& TextBox::readOnly()
{
    setReadOnly(true);
    return *this;
}

TextBox& TextBox::password()
{
    setEchoMode(Password);
    return *this;
}

TextBox& TextBox::EmptyToZero()
{
    return onLeave([this] { complete(); });
}

TextBox& TextBox::onLeave(const Handler& handler)
{
    m_onLeave = handler;
    return *this;
}

TextBox& TextBox::onEnterKey(const Handler& handler)
{
    m_onEnterKey = handler;
    return *this;
}

TextBox& TextBox::pickedBy(const QString& buttonName, const QString& hint, const Handler& openPicker)
{
    m_openPicker = openPicker;
    return readOnly().followedBy(pictureButton(buttonName, hint, openPicker));
}

int TextBox::whole()
{
    const auto number = db::readWhole(text());
    if (!number)
        refuse(*this, title() + "必须是有效的整数！");
    return *number;
}

double TextBox::number()
{
    const auto number = db::readNumber(text());
    if (!number)
        refuse(*this, title() + "必须是有效的数字！");
    return *number;
}

db::Decimal TextBox::amount()
{
    if (const auto exact = db::Decimal::read(text()); exact && *exact >= 0)
        return *exact;
    // What cannot be held exactly may still be written as a number, and deserves to be called one.
    static const QRegularExpression written(R"(^\s*(-?)0*(\d*)(?:\.(\d*))?\s*$)");
    static const QRegularExpression anyDigit("[0-9]");
    static const QRegularExpression significant("[1-9]");
    constexpr qsizetype exactDigits = 15;
    const QRegularExpressionMatch digits = written.match(text());
    if (!digits.hasMatch() || !text().contains(anyDigit))
        refuse(*this, title() + "必须是有效的数字！");
    if (!digits.captured(1).isEmpty() && text().contains(significant))
        refuse(*this, title() + "不能为负数！");
    if (digits.captured(2).size() > exactDigits)
        refuse(*this, title() + "太大，无法精确保存！");
    refuse(*this, title() + "的位数太多，无法精确保存！");
}

void TextBox::load(const db::Value& stored)
{
    setText(stored.text());
    setCursorPosition(0);
}

db::Value TextBox::value()
{
    if (m_content == Content::Text)
        return trimmed();
    return m_content == Content::Whole ? db::Value(whole()) : db::Value(number());
}

void TextBox::complete()
{
    if (m_content != Content::Text && text().isEmpty())
        setText("0");
}

QSize TextBox::sizeHint() const
{
    return {m_content == Content::Text ? 100 : 50, QLineEdit::sizeHint().height()};
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (m_onEnterKey && isEnter(*event))
        return guard(m_onEnterKey);
    // As a drop-down list opens.
    const bool opensPicker
        = event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier));
    if (m_openPicker && opensPicker)
        return guard(m_openPicker);
    const bool isShortcut = event->modifiers().testFlag(Qt::ControlModifier);
    const auto passes = m_content == Content::Whole ? DigitKeyFilter : DecimalKeyFilter;
    if (m_content == Content::Text || isShortcut || std::ranges::all_of(event->text(), passes))
        QLineEdit::keyPressEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A message box or a menu only borrows the focus.
    const bool hasLeft = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (m_onLeave && hasLeft && isVisible())
        guard(m_onLeave);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_openPicker && event->button() == Qt::LeftButton && !isGiven())
        guard(m_openPicker);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_openPicker && event->button() == Qt::LeftButton)
        guard(m_openPicker);
    else
        QLineEdit::mouseDoubleClickEvent(event);
}

MemoBox::MemoBox(const FieldNames& names)
    : FieldOf(names)
{
    setTabChangesFocus(true);
}

MemoBox& MemoBox::readOnly()
{
    setReadOnly(true);
    return *this;
}

MemoBox& MemoBox::keepsEnter()
{
    m_keepsEnter = true;
    return *this;
}

MemoBox& MemoBox::lines(int count)
{
    m_lines = count;
    return *this;
}

void MemoBox::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(*event) && !m_keepsEnter)
        event->ignore();
    else
        QPlainTextEdit::keyPressEvent(event);
}

QSize MemoBox::sizeHint() const
{
    return {200, m_lines * fontMetrics().lineSpacing() + 12};
}

QSize MemoBox::minimumSizeHint() const
{
    return {80, fontMetrics().lineSpacing() + 12};
}

QStringList Lookup::entries() const
{
    QStringList entries = scratch.read("select [" + column + "] from [" + table + ']').texts(column);
    if (!first.isEmpty())
        entries.prepend(first);
    return entries;
}

ChoiceBox::ChoiceBox(const FieldNames& names)
    : FieldOf(names)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    setMaxVisibleItems(16);
}

ChoiceBox& ChoiceBox::offers(const QStringList& entries)
{
    clear();
    addItems(entries);
    setCurrentIndex(m_initial);
    return *this;
}

ChoiceBox& ChoiceBox::FillLookupCombo(const Lookup& lookup)
{
    m_lookup.emplace(lookup);
    return *this;
}

ChoiceBox& ChoiceBox::initiallyNone()
{
    m_initial = -1;
    return *this;
}

ChoiceBox& ChoiceBox::onChoice(const Handler& handler)
{
    on(*this, &QComboBox::activated, handler);
    return *this;
}

void ChoiceBox::reset()
{
    refill();
    m_unlisted.clear();
    setCurrentIndex(m_initial);
}

void ChoiceBox::load(const db::Value& stored)
{
    refill();
    m_unlisted = stored.text();
    setCurrentIndex(findText(m_unlisted));
}

void ChoiceBox::refill()
{
    if (m_lookup)
        offers(m_lookup->entries());
}

FlagBox::FlagBox(const FieldNames& names)
    : FieldOf({names.name, {}, names.column, names.parameter})
{
    setText(names.caption);
}

FlagBox& FlagBox::initiallyTicked()
{
    m_initial = true;
    reset();
    return *this;
}

FlagBox& FlagBox::displayOnly()
{
    m_displayOnly = true;
    setFocusPolicy(Qt::NoFocus);
    return *this;
}

FlagBox& FlagBox::onClick(const Handler& handler)
{
    on(*this, &QCheckBox::clicked, handler);
    return *this;
}

void FlagBox::nextCheckState()
{
    if (!m_displayOnly)
        QCheckBox::nextCheckState();
}

DateBox::DateBox(const FieldNames& names)
    : FieldOf(names)
{
    setDisplayFormat("yyyy-MM-dd");
    setCalendarPopup(true);
    setMinimumWidth(104);
    // Whatever changes the day, the calendar, the wheel or the program, ends the typing of a whole date.
    QObject::connect(this, &QDateEdit::dateChanged, this, [this] { m_typed.reset(); });
    lineEdit()->installEventFilter(this);
}

DateBox& DateBox::initially(QDate (*fromToday)(QDate))
{
    m_initial = fromToday;
    return *this;
}

QDate DateBox::day()
{
    if (m_typed && !takeTyped()) {
        editTyped([](QLineEdit& text) { text.selectAll(); });
        refuse(*this, title() + "不是有效的日期！");
    }
    interpretText();
    return date();
}

void DateBox::reset()
{
    m_typed.reset();
    setDate(m_initial ? m_initial(os::today()) : os::today());
}

void DateBox::load(const db::Value& stored)
{
    m_typed.reset();
    setDate(db::readDate(stored.text().section(' ', 0, 0)).value_or(os::today()));
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    if (!m_typed && startsTyping(*event))
        m_typed.emplace();
    if (!m_typed)
        return QDateEdit::keyPressEvent(event);
    if (isEnter(*event)) {
        // A text that is no day stays, and the window's Enter asks for it, to be refused.
        if (takeTyped())
            return QDateEdit::keyPressEvent(event);
        return event->ignore();
    }
    if (!editsText(*event)) {
        endTyping();
        return QDateEdit::keyPressEvent(event);
    }
    editTyped([event](QLineEdit& text) { static_cast<QObject&>(text).event(event); });
    event->accept();
}

bool DateBox::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_typed || watched != lineEdit())
        return QDateEdit::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // A click or a drag in the typed text places the cursor or selects, as in any text.
        editTyped([event](QLineEdit& text) { static_cast<QObject&>(text).event(event); });
        return true;
    case QEvent::ContextMenu:
        endTyping();
        break;
    default:
        break;
    }
    return QDateEdit::eventFilter(watched, event);
}

bool DateBox::focusNextPrevChild(bool next)
{
    // Tab moves on to the next field, not to the next part of a date that was typed whole: past the date box's own.
    if (m_typed)
        return QAbstractSpinBox::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
    return QDateEdit::focusNextPrevChild(next);
}

void DateBox::wheelEvent(QWheelEvent* event)
{
    endTyping();
    QDateEdit::wheelEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event)
{
    // The calendar, or a step of the date.
    endTyping();
    QDateEdit::mousePressEvent(event);
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    if (m_typed) {
        editTyped([this](QLineEdit& text) {
            text.setText(*m_typed);
            text.selectAll();
        });
    }
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    if (m_typed)
        takeTyped();
    QDateEdit::focusOutEvent(event);
    if (m_typed)
        editTyped([this](QLineEdit& text) { text.setText(*m_typed); });
}

QValidator::State DateBox::validate(QString& input, int& position) const
{
    if (!m_typed)
        return QDateEdit::validate(input, position);
    const bool mayBecomeDate = input.size() <= 10 && std::ranges::all_of(input, isDateCharacter);
    return mayBecomeDate ? QValidator::Intermediate : QValidator::Invalid;
}

/// The box's own handling of its parts would take the typed text for a part, and so is not told of it.
void DateBox::editTyped(const std::function<void(QLineEdit&)>& edit)
{
    const QSignalBlocker unheard(lineEdit());
    edit(*lineEdit());
    *m_typed = lineEdit()->text();
}

bool DateBox::startsTyping(const QKeyEvent& event) const
{
    const QString shown = lineEdit()->text();
    const bool overWhole = !isReadOnly() && !shown.isEmpty() && lineEdit()->selectedText() == shown;
    const bool typesDate = event.text().size() == 1 && isDateCharacter(event.text().front());
    return overWhole && (typesDate || event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete);
}

std::optional<QDate> DateBox::typedDay() const
{
    const std::optional<QDate> typed = db::readTypedDate(*m_typed);
    return typed && *typed >= minimumDate() && *typed <= maximumDate() ? typed : std::nullopt;
}

bool DateBox::takeTyped()
{
    const std::optional<QDate> typed = typedDay();
    if (typed) {
        m_typed.reset();
        setDate(*typed);
    }
    return typed.has_value();
}

void DateBox::endTyping()
{
    if (m_typed && !takeTyped()) {
        m_typed.reset();
        setDate(date());
    }
}

TimeBox::TimeBox(const FieldNames& names)
    : FieldOf(names)
{
    setInputMask("99:99:99;_");
    setAttribute(Qt::WA_InputMethodEnabled, false);
    wide(72);
}

void TimeBox::reset()
{
    setText(db::timeText(os::now().time()));
}

db::Value TimeBox::value()
{
    if (!db::readTime(displayText()))
        refuse(*this, title() + "必须是有效的时间（时:分:秒）！");
    return displayText();
}

SpinBox::SpinBox(const FieldNames& names, int largest)
    : FieldOf(names)
{
    setRange(1, largest);
    wide(56);
}

int SpinBox::number()
{
    interpretText();
    return QSpinBox::value();
}

TextBox& text(const QString& name, const QString& caption, const QString& column, const QString& parameter)
{
    return *new TextBox({name, caption, column, parameter}, TextBox::Content::Text);
}

TextBox& whole(const QString& name, const QString& caption, const QString& column, const QString& parameter)
{
    return *new TextBox({name, caption, column, parameter}, TextBox::Content::Whole);
}

TextBox& decimal(const QString& name, const QString& caption, const QString& column, const QString& parameter)
{
    return *new TextBox({name, caption, column, parameter}, TextBox::Content::Decimal);
}

MemoBox& memo(const QString& name, const QString& caption, const QString& column, const QString& parameter)
{
    return *new MemoBox({name, caption, column, parameter});
}

ChoiceBox& choice(const QString& name, const QString& caption, const QString& column, const QString& parameter)
{
    return *new ChoiceBox({name, caption, column, parameter});
}

FlagBox& flag(const QString& name, const QString& caption, const QString& column, const QString& parameter)
{
    return *new FlagBox({name, caption, column, parameter});
}

DateBox& date(const QString& name, const QString& caption, const QString& column, const QString& parameter)
{
    return *new DateBox({name, caption, column, parameter});
}

TimeBox& timeOfDay(const QString& name, const QString& column)
{
    return *new TimeBox({name, {}, column});
}

SpinBox& spin(const QString& name, int largest)
{
    return *new SpinBox({name}, largest);
}

Item range(TextBox& lower, TextBox& upper)
{
    return row({grow(lower), "—", grow(upper.titled(lower.title()))});
}

} // namespace velmora::ui
