#pragma once

#include "ui/field.h"

#include <QLineEdit>

#include <optional>

class QCalendarWidget;
class QToolButton;

namespace velmora::ui {

/// A date, typed as text or chosen in a calendar. Its default is today.
///
/// The text is all that it holds: what it shows is what it gives, read as a date when asked. A whole date may be
/// typed as "2024-03-15", "2024-3-5" or "20240315"; Enter and leaving the box write a date so typed in full. The up
/// and down keys, the page keys (by ten) and the wheel step the year, month or day under the cursor; the button at the
/// right, Alt+Down and F4 open the calendar. A click only places the cursor. Esc takes back what was typed since the
/// box last held a date, and only then reaches the window.
class DateBox : public FieldOf<DateBox, QLineEdit> {
public:
    explicit DateBox(const FieldNames& names);

    /// Its default is another day, reckoned from today.
    DateBox& initially(QDate (*fromToday)(QDate));

    /// The day shown. A text that is no day is refused, selected, unless the box is hidden or disabled: such a box is
    /// not checked and gives no day.
    QDate day();

    /// Shows a day, as the calendar and the arrow keys do.
    void setDay(QDate day);

    void reset() override;
    void load(const db::Value& stored) override;
    db::Value value() override;
    bool isGiven() const override { return true; }

    /// The calendar, which opens on the day shown, or today, below the box.
    void openCalendar();
    QCalendarWidget& calendar();

private:
    enum class Part { Year, Month, Day };

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    void fitCalendar();
    std::optional<QDate> shownDay() const;
    /// Writes a day that was typed in short in full.
    void writeInFull();
    Part partAt(int position) const;
    void step(Part part, int steps);
    bool cancelsTyping(const QKeyEvent& event) const;

    QDate (*m_initial)(QDate) = nullptr;
    QToolButton* m_button;
    QWidget* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    QString m_held; ///< The text when the box last held a day: what Esc brings back.
};

DateBox& date(const QString& name, const QString& caption = {}, const QString& column = {},
              const QString& parameter = {});

} // namespace velmora::ui
