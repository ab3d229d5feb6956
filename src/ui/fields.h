#pragma once

#include "db/dataset.h"
#include "ui/datebox.h"
#include "ui/field.h"
#include "ui/guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

/// The kinds of field. Each is declared by a function of its name, and optionally its caption, column and parameter:
///
///     text("Edit19", "业主姓名：", "业主姓名", "yzxm").withInputMethod()
namespace velmora::ui {

/// One line of text, or a number.
class TextBox : public FieldOf<TextBox, QLineEdit> {
public:
    enum class Content { Text, Whole, Decimal };

    TextBox(const FieldNames& names, Content content);

    TextBox& initially(const QString& text);
    TextBox& readOnly();
    TextBox& password();

    /// Cyan with blue text while it has the focus.
    TextBox& HighlightFocusedEdit() { return toned(Tone::Focus); }

    /// Left empty, it becomes "0".
    TextBox& EmptyToZero();
    TextBox& onLeave(const Handler& handler);
    TextBox& onEnterKey(const Handler& handler);

    /// Read-only, and filled by a picker that opens from the button beside it, on a double click,
    /// on a click while the box is empty, and by F4 or Alt+Down.
    TextBox& pickedBy(const QString& buttonName, const QString& hint, const Handler& openPicker);

    QString trimmed() const { return db::trimmed(text()); }

    /// The text as a number. Each refuses what is not one; amount() also what is negative or cannot be held exactly.
    int whole();
    double number();
    db::Decimal amount();

    void reset() override { load(m_initial); }
    void load(const db::Value& stored) override;
    db::Value value() override;
    bool isGiven() const override { return !trimmed().isEmpty(); }
    void complete() override;

private:
    QSize sizeHint() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    Content m_content;
    QString m_initial;
    Handler m_onLeave;
    Handler m_onEnterKey;
    Handler m_openPicker;
};

/// Several lines of text. Enter leaves it, like any other field, unless it keeps that key.
class MemoBox : public FieldOf<MemoBox, QPlainTextEdit> {
public:
    explicit MemoBox(const FieldNames& names);

    MemoBox& readOnly();
    MemoBox& keepsEnter();

    /// The height that it asks for.
    MemoBox& lines(int count);

    void reset() override { clear(); }
    void load(const db::Value& stored) override { setPlainText(stored.text()); }
    db::Value value() override { return db::trimmed(toPlainText()); }
    bool isGiven() const override { return !db::trimmed(toPlainText()).isEmpty(); }

private:
    void keyPressEvent(QKeyEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    bool m_keepsEnter = false;
    int m_lines = 3;
};

/// The values of a lookup table, read through a scratch dataset.
struct Lookup {
    db::Dataset& scratch;
    QString table;
    QString first = {}; ///< An entry before the table's own: "不限" or "所有".
    QString column = "名称";

    QStringList entries() const;
};

/// A drop-down list that accepts only its entries. A stored value that is not among them shows as no selection,
/// and is saved again as it was unless the user chooses another.
class ChoiceBox : public FieldOf<ChoiceBox, QComboBox> {
public:
    explicit ChoiceBox(const FieldNames& names);

    ChoiceBox& offers(const QStringList& entries);

    /// Reads its entries afresh at every reset and load.
    ChoiceBox& FillLookupCombo(const Lookup& lookup);

    /// Its default is no selection, not the first entry.
    ChoiceBox& initiallyNone();

    /// Runs when the user picks an entry, by whatever means.
    ChoiceBox& onChoice(const Handler& handler);

    void reset() override;
    void load(const db::Value& stored) override;
    db::Value value() override { return currentIndex() < 0 ? m_unlisted : db::trimmed(currentText()); }
    bool isGiven() const override { return currentIndex() > 0; }

private:
    void refill();

    std::optional<Lookup> m_lookup;
    int m_initial = 0;
    QString m_unlisted;
};

/// A check box. The caption is its own text.
class FlagBox : public FieldOf<FlagBox, QCheckBox> {
public:
    explicit FlagBox(const FieldNames& names);

    FlagBox& initiallyTicked();
    FlagBox& displayOnly();
    FlagBox& onClick(const Handler& handler);

    void reset() override { setChecked(m_initial); }
    void load(const db::Value& stored) override { setChecked(!stored.isNull() && stored.text() != "0"); }
    db::Value value() override { return isChecked(); }
    bool isGiven() const override { return isChecked(); }

private:
    void nextCheckState() override;

    bool m_initial = false;
    bool m_displayOnly = false;
};

/// A time of day, "hh:nn:ss". Its default is now. It loads the time of a moment too.
class TimeBox : public FieldOf<TimeBox, QLineEdit> {
public:
    explicit TimeBox(const FieldNames& names);

    void reset() override;
    void load(const db::Value& stored) override { setText(stored.text().section(' ', -1)); }
    db::Value value() override;
    bool isGiven() const override { return true; }
};

/// A whole number from 1 to a limit. Its default is 1.
class SpinBox : public FieldOf<SpinBox, QSpinBox> {
public:
    SpinBox(const FieldNames& names, int largest);

    int number();

    void reset() override { setValue(1); }
    void load(const db::Value& stored) override { setValue(db::readWhole(stored.text()).value_or(1)); }
    db::Value value() override { return number(); }
    bool isGiven() const override { return true; }
};

TextBox& text(const QString& name, const QString& caption = {}, const QString& column = {},
              const QString& parameter = {});

/// Boxes that let only digits, or digits and ".", be typed.
TextBox& whole(const QString& name, const QString& caption = {}, const QString& column = {},
               const QString& parameter = {});
TextBox& decimal(const QString& name, const QString& caption = {}, const QString& column = {},
                 const QString& parameter = {});

MemoBox& memo(const QString& name, const QString& caption = {}, const QString& column = {},
              const QString& parameter = {});
ChoiceBox& choice(const QString& name, const QString& caption = {}, const QString& column = {},
                  const QString& parameter = {});
FlagBox& flag(const QString& name, const QString& caption, const QString& column = {}, const QString& parameter = {});
TimeBox& timeOfDay(const QString& name, const QString& column = {});
SpinBox& spin(const QString& name, int largest);

/// Two bounds under the label of the first, with a dash between them.
Item range(TextBox& lower, TextBox& upper);

} // namespace velmora::ui
