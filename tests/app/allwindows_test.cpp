/*
 * Holds the program's windows to common rules: which fields take an input method, whether the
 * controls fit, and whether buttons have pictures and control names are unique. The windows are
 * inspected as they stand after the login, without being opened, so a new window comes under these
 * rules by its object name alone.
 */
#include "support/program.h"

#include "ui/dialog.h"

#include <QApplication>
#include <QLayout>

namespace velmora::test {

namespace {

class EveryWindow : public ProgramTest {
protected:
    // The tests open nothing themselves; logging in is what brings the windows into being.
    EveryWindow() { logIn(); }

    static QWidgetList all()
    {
        // Qt lists hidden top-level widgets too, along with some that are not windows of the
        // program. The ending `Form` picks out the latter's counterparts.
        QWidgetList windows = QApplication::topLevelWidgets();
        windows.removeIf([](const QWidget* window) { return !window->objectName().endsWith("Form"); });
        return windows;
    }
};

} // namespace

TEST_F(EveryWindow, GivesTheInputMethodToItsFreeTextFieldsAndToNoOthers)
{
    // Names are sorted as text, so Edit13 comes before Edit3, and a new entry must follow that
    // order. A window without such fields has no entry.
    const std::map<QString, QString> expected{
        {"bmxxForm", "Edit1 Edit2"},
        {"cjglForm", "Edit1 Edit26"},
        {"csszsForm", "Edit1"},
        {"fycxForm", "Edit1"},
        {"fygjForm", "Edit1 Edit26"},
        {"fygjxxForm", "Memo1"},
        {"fyglForm", "Edit1"},
        {"fyxxForm", "Edit13 Edit14 Edit16 Edit18 Edit19 Edit20 Edit21 Edit22 Edit3 Edit4 Memo1 Memo2"},
        {"gjcxForm", "Edit1 Edit2"},
        {"gsxxForm", "Edit1 Edit2 Edit3 Edit4 Edit5"},
        {"gzrysingleForm", "Edit1"},
        {"htxxForm", "Edit1"},
        {"khcxForm", "Edit5 Edit6"},
        {"khgjForm", "Edit1 Edit26"},
        {"khglForm", "Edit1"},
        {"khxxForm", "Edit11 Edit12 Edit15 Edit18 Edit19 Edit20 Edit21 Edit22 Edit3 Edit4 Memo1 Memo2"},
        {"kycxForm", "Edit1"},
        {"ldjlForm", "Edit1"},
        {"ldtxForm", "Edit1 Memo1"},
        {"mainForm", "Edit1"},
        {"mdztForm", "Edit1"},
        {"qycxForm", "Edit1"},
        {"qyxxForm", "Edit14 Edit2 Edit3 Edit4 Edit5 Edit6"},
        {"tchzForm", "Edit1"},
        {"tcmxForm", "Edit1"},
        {"txglForm", "Edit1"},
        {"txxxForm", "Memo1"},
        {"xzkhForm", "Edit1"},
        {"ygglForm", "Edit1"},
        {"ygxxForm", "Edit1 Edit2 Edit3 Edit4 Edit5 Edit6 Memo1"},
        {"zsfcxForm", "Edit7 Edit8"},
    };
    std::map<QString, QString> found;
    for (const QWidget* window : all()) {
        QStringList names;
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            // A control that does not have the property yields an invalid value, which counts as
            // false.
            if (control->property("takesInputMethod").toBool())
                names << control->objectName();
        }
        names.sort();
        if (!names.isEmpty())
            found[window->objectName()] = names.join(' ');
    }
    EXPECT_EQ(found, expected);
}

TEST_F(EveryWindow, HasRoomForItsControlsAndFitsASmallScreen)
{
    for (QWidget* window : all()) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Style and layout must be applied first; until then the minimum size may not reflect the
        // final fonts and margins.
        window->ensurePolished();
        window->layout()->activate();
        const QSize needed = window->layout()->totalMinimumSize();
        // A window with a smaller maximum size is held to that; the others are held to `listSize`.
        const QSize room = window->maximumSize().boundedTo(ui::Dialog::listSize);
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
    }
}

TEST_F(EveryWindow, HasAPictureOnEachButtonAndNamesNoTwoControlsAlike)
{
    // Matches names such as Edit12, by which the tests address controls. Two alike in one window
    // would make such a name ambiguous; the same name in different windows is fine.
    const QRegularExpression numbered("^[A-Z][A-Za-z]+[0-9]+$");
    const QRegularExpression button("^(BitBtn|SpeedButton|ToolButton|fcOutlookBar1OutlookList)");
    for (const QWidget* window : all()) {
        QSet<QString> names;
        for (const QWidget* control : window->findChildren<QWidget*>(numbered)) {
            SCOPED_TRACE((window->objectName() + '.' + control->objectName()).toStdString());
            EXPECT_FALSE(names.contains(control->objectName()));
            names << control->objectName();
        }
        // A button without an icon, or with one that cannot be loaded, gives a null pixmap.
        for (const auto* control : window->findChildren<QAbstractButton*>(button))
            EXPECT_FALSE(control->icon().pixmap(16).isNull()) << control->text().toStdString();
    }
}

} // namespace velmora::test
