#pragma once

#include "db/filter.h"
#include "db/rows.h"
#include "ui/layout.h"

#include <functional>

namespace velmora::ui {

/// What every field is declared with. Only the name is needed.
struct FieldNames {
    QString name;      ///< The object name: "Edit19".
    QString caption;   ///< The label: "业主姓名：".
    QString column;    ///< The column that it is loaded from: "业主姓名".
    QString parameter; ///< The parameter that it is saved through: "yzxm".
};

/// An input that knows its label, its default, its column and its parameter, so that one line of declaration
/// serves for layout, reset, load and save.
class Field {
public:
    using Condition = std::function<db::Filter(const db::Value&)>;

    explicit Field(FieldNames names);
    virtual ~Field() = default;
    Q_DISABLE_COPY_MOVE(Field)

    virtual QWidget& control() = 0;

    /// Shows the default, or a stored value. Neither counts as an input of the user.
    virtual void reset() = 0;
    virtual void load(const db::Value& stored) = 0;

    /// What a save stores. Refuses an input that is no value.
    virtual db::Value value() = 0;

    /// False while the field is empty, unticked, or on the first entry of a list.
    virtual bool isGiven() const = 0;

    /// The last touch to the input before a save.
    virtual void complete() { }

    QLabel* captionLabel() const { return m_label; }
    const std::vector<QWidget*>& followers() const { return m_followers; }

    /// Shows or hides the field with its label and whatever follows it.
    void setShown(bool shown);

    /// The field as a message names it: "建筑面积".
    QString title() const;

protected:
    friend class Fields;
    FieldNames m_names;
    QString m_title;
    QString m_whenMissing;
    Condition m_condition;
    QLabel* m_label = nullptr;
    std::vector<QWidget*> m_followers;

private:
    int m_serial;
};

/// A Qt control that is a field, with the options that all fields share.
template <class Self, class Control>
class FieldOf : public Control, public Field {
public:
    explicit FieldOf(const FieldNames& names)
        : Field(names)
    {
        this->setObjectName(names.name);
    }

    QWidget& control() override { return *this; }

    /// Lets a member of the window point at the field.
    Self& bindTo(Self*& member) { return *(member = &self()); }

    Self& labelNamed(const QString& name)
    {
        m_label->setObjectName(name);
        return self();
    }

    /// What messages call a field that has no label of its own.
    Self& titled(const QString& title)
    {
        m_title = title;
        return self();
    }

    Self& followedBy(QWidget& follower)
    {
        m_followers.push_back(&follower);
        return self();
    }

    Self& unit(const QString& text, const QString& name = {}) { return followedBy(label(text, name)); }

    Self& wide(int pixels)
    {
        this->setFixedWidth(pixels);
        this->setSizePolicy(QSizePolicy::Fixed, this->sizePolicy().verticalPolicy());
        return self();
    }

    Self& hint(const QString& text)
    {
        this->setToolTip(text);
        return self();
    }

    Self& toned(Tone tone)
    {
        setTone(*this, tone);
        return self();
    }

    Self& disabled()
    {
        this->setEnabled(false);
        return self();
    }

    /// Switches to the operator's input method while it has the focus.
    Self& withInputMethod()
    {
        this->setProperty("takesInputMethod", true);
        return self();
    }

    /// Fields::requireInput() refuses it with this message while it is empty.
    Self& required(const QString& message)
    {
        m_whenMissing = message;
        return self();
    }

    /// While it is given, it adds a condition to Fields::filter().
    Self& narrows(const Condition& condition)
    {
        m_condition = condition;
        return self();
    }

    Self& narrows(db::Filter (*test)(const QString&, const db::Value&), const QString& column)
    {
        return narrows([=](const db::Value& value) { return test(column, value); });
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }

    /// Qt's edits tell the input method that they take it even with Qt::WA_InputMethodEnabled off, and then let its
    /// text past their key filters: a box for digits, a date or a time would take the Chinese composed in it.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        if (query == Qt::ImEnabled && !this->testAttribute(Qt::WA_InputMethodEnabled))
            return false;
        return Control::inputMethodQuery(query);
    }
};

/// All the fields inside a widget, in the order of their declaration.
class Fields {
public:
    explicit Fields(const QWidget& container);

    void reset() const;

    /// Fills the fields that have a column, and resets the others.
    void load(const db::Record& record) const;

    /// Refuses the first required field that is empty.
    void requireInput() const;

    /// The values of the fields that have a parameter. Empty numbers become "0" first, in their boxes too.
    db::Values values() const;

    /// The conditions of all given fields, together.
    db::Filter filter() const;

private:
    std::vector<Field*> m_fields;
};

/// Refuses the field with the message unless it holds more than blanks.
void RequireText(Field& field, const QString& message);

} // namespace velmora::ui
