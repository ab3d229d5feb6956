/*
 * Drives the program with real X keystrokes and clicks and checks which Fcitx input method is
 * active in which field. A test stores or chooses the setting, logs in, clicks into a field
 * through xdotool and then polls until focus, input method or text is as expected. Polling is
 * needed because xdotool is another process, whose events take effect only while Qt's event loop
 * runs. The settings file holds a display name such as 拼音, whereas os::currentInputMethod reports
 * Fcitx's own name, such as pinyin.
 */
#include "os/inputmethods.h"
#include "support/program.h"

#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTest>

namespace velmora::test {

namespace {

/// Real keys and clicks, through the X server.
void xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start("xdotool", arguments);
    // A fatal assertion returns only from this helper, so the calling test carries on after a
    // failed xdotool.
    ASSERT_TRUE(process.waitForFinished(10'000) && process.exitCode() == 0)
        << "xdotool " << arguments.join(' ').toStdString() << ": " << process.readAllStandardError().toStdString();
}

void clickInto(const QWidget& field)
{
    // xdotool moves the pointer in screen coordinates, so the field's own centre has to be mapped
    // first.
    const QPoint centre = field.mapToGlobal(field.rect().center());
    xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "1"});
}

bool eventually(const std::function<bool()>& condition)
{
    // qWaitFor keeps handling events and returns as soon as the condition holds, at the latest
    // after ten seconds.
    return QTest::qWaitFor(condition, 10'000);
}

} // namespace

/// Under Fcitx 5 with the layout keyboard-us and the input method pinyin.
class InputMethods : public ProgramTest {
protected:
    void setInputMethod(const QString& name) const
    {
        QSettings file(office.folder().settingsFile(), QSettings::IniFormat);
        file.setValue("velmora/Input", name);
    }

    /// Clicks into the desktop's quick search and types "nihao" and a space there.
    QString typeIntoDesktop(bool switches)
    {
        const Window main = mainForm();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main.widget()));
        auto& search = main.find<QLineEdit>("Edit1");
        search.clear();
        clickInto(search);
        const QString expected = switches ? "pinyin" : "keyboard-us";
        EXPECT_TRUE(eventually([&] { return search.hasFocus() && os::currentInputMethod() == expected; }))
            << os::currentInputMethod().toStdString();
        xdotool({"type", "--delay", "40", "nihao"});
        xdotool({"key", "space"});
        // The result is dropped on purpose: after a timeout the caller's comparison shows the text
        // that did arrive.
        eventually([&] { return search.text() == (switches ? "你好" : "nihao "); });
        return search.text();
    }
};

TEST_F(InputMethods, TheSettingListsThemAndTakesEffectAtTheNextStart)
{
    logIn();
    Window setting = open("N7");
    ASSERT_EQ(setting.name(), "srfForm");
    const QStringList offered = setting.entries("ComboBox1");
    ASSERT_EQ(offered.size(), 1);
    EXPECT_THAT(offered[0], testing::AnyOf("拼音", "Pinyin"));
    setting.choose("ComboBox1", offered[0]);
    setting.click("BitBtn1");
    EXPECT_EQ(os::Settings(office.folder().settingsFile()).inputMethod(), offered[0]);
    // The session that stored the setting still types with the plain layout; only the next login
    // below switches.
    EXPECT_EQ(typeIntoDesktop(false), "nihao ");

    logIn();
    EXPECT_EQ(typeIntoDesktop(true), "你好");

    // Leaving the field for one that takes no input method brings the layout back.
    clickInto(mainForm().find<QWidget>("Edit2"));
    EXPECT_TRUE(eventually([] { return os::currentInputMethod() == "keyboard-us"; }));
}

TEST_F(InputMethods, AreNamedInTheSettingsFileInChineseAndLeaveThePasswordAlone)
{
    setInputMethod("拼音");
    start();
    const Window login = window("LoginForm");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&login.widget()));
    const auto& password = login.find<QLineEdit>("Edit1");
    clickInto(password);
    ASSERT_TRUE(eventually([&] { return password.hasFocus(); }));
    xdotool({"type", "--delay", "40", "nihao"});
    eventually([&] { return password.text().size() == 5; });
    EXPECT_EQ(password.text(), "nihao");

    login.fill({{"ComboBox1", superUser}, {"Edit1", "8888"}});
    login.click("BitBtn1");
    EXPECT_EQ(typeIntoDesktop(true), "你好");
}

TEST_F(InputMethods, AnUnknownOneLeavesTheLayoutAlone)
{
    setInputMethod("五笔");
    logIn();
    EXPECT_EQ(typeIntoDesktop(false), "nihao ");
}

} // namespace velmora::test
