/*
 * Implements the input controls and the functions that declare them. Key filters and input masks
 * hold back most wrong input while it is typed; value() and the typed readers check the text again
 * and refuse what is no value. Handlers run through guard(), and reset() and load() bring a
 * control to its default or to a stored value.
 */
#include "ui/fields.h"

#include "db/dates.h"
#include "os/clock.h"
#include "ui/buttons.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace velmora::ui {

namespace {

bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// Whether a typed character may enter a number box. Backspace and the editing keys type no character.

bool DigitKeyFilter(QChar typed)
{
    // Admits no minus sign. It sees keys only, so pasted text is first checked when the number is
    // read.
    return !typed.isPrint() || (typed >= '0' && typed <= '9');
}

bool DecimalKeyFilter(QChar typed)
{
    return DigitKeyFilter(typed) || typed == '.';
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

// Takes the place of any onLeave() handler, and a later onLeave() replaces it in turn.
// Fields::values() calls complete() regardless.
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
    // refuse() does not return, so the value is read only where there is one.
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
    // Sorts out why the text was not taken. "-5" captures the sign and has a significant digit:
    // negative. "." matches the pattern but holds no digit: no number. Leading zeros are not
    // captured, so "0012" counts as two digits against the fifteen allowed.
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
    // setText() leaves the cursor at the end, which would show the tail of a long text.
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
    // Arrow keys have an empty text, and Backspace an unprintable one, so both pass. A refused key
    // is dropped here and does not travel on to the window.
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
    // A single click opens the picker only while the box is empty; once filled, it takes a double
    // click, which leaves the text open to selection.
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
    // An ignored Enter travels up to the window, where Dialog::keyPressEvent() acts on it.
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
    // The width follows the eight characters below and not the longest entry, so a refill does not
    // shift the layout.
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
    // Reads nothing yet: reset() and load() query the table afresh through refill().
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
    // activated comes from the user's choice alone, not from setCurrentIndex() in reset() or
    // load().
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
    // A stored text that is not in the list gives -1, which selects nothing; m_unlisted still
    // holds it. The refill must come first, as it sets the index itself.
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
    // Stops the user's clicks without greying the box; setChecked() still works, since it does not
    // come through here.
    if (!m_displayOnly)
        QCheckBox::nextCheckState();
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
    // displayText() keeps the blanks of the mask, where text() drops them: "12:3_:00" would become
    // "12:3:00" and could pass for a time.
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
    // Takes in what has been typed but not yet committed.
    interpretText();
    return QSpinBox::value();
}

TextBox& text(const QString& name, const QString& caption, const QString& column, const QString& parameter)
{
    // Made without a parent, like the other controls below, so nothing owns it until a container
    // takes it in.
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
    // The upper box borrows the title, so that a refusal of either names the same thing. A title
    // for the lower one must be set before this call.
    return row({grow(lower), "—", grow(upper.titled(lower.title()))});
}

} // namespace velmora::ui
