#include "support/forms.h"

#include <QDir>

namespace velmora::test {

using StartUp = ProgramTest;

TEST_F(StartUp, ReportsADataFileThatCannotBeOpenedAndShowsNoLogin)
{
    const QString data = office.folder().dataFile();
    const QByteArray shipped = readFile(data);
    const QString settings = office.folder().settingsFile();
    const std::vector<std::pair<QString, std::function<void()>>> faults{
        {"missing", [&] { QFile::remove(data); }},
        {"damaged", [&] { writeFile(data, shipped.left(shipped.size() / 2)); }},
        {"not a database", [&] { writeFile(data, QByteArray(8192, 'x')); }},
        {"another password", [&] { writeFile(settings, "[velmora]\nDatabasePassword=abcdefghijkl\n"); }},
    };
    for (const auto& [fault, cause] : faults) {
        SCOPED_TRACE(fault.toStdString());
        writeFile(data, shipped);
        QFile::remove(settings);
        cause();
        EXPECT_FALSE(start());
        const QList<ui::Message> shown = messages();
        ASSERT_THAT(shown, SizeIs(1));
        EXPECT_EQ(shown[0].kind, ui::Message::Kind::Error);
        EXPECT_EQ(shown[0].caption, "Application Error");
        EXPECT_THAT(shown[0].text, Holds(data));
        EXPECT_FALSE(window("LoginForm").isOpen());
        EXPECT_FALSE(mainForm().isOpen());
    }
    writeFile(data, shipped);
    QFile::remove(settings);
    EXPECT_TRUE(start());
    EXPECT_TRUE(window("LoginForm").isOpen());
}

TEST_F(StartUp, ReadsTheDatabasePasswordFromTheSettingsBesideTheProgram)
{
    ASSERT_FALSE(QFile::exists(office.folder().settingsFile()));
    office.connection().executeScript("pragma rekey = 'k3y9k3y9k3y9'");
    EXPECT_FALSE(start());
    EXPECT_THAT(messages(), SizeIs(1));
    writeFile(office.folder().settingsFile(), "[velmora]\nDatabasePassword=k3y9k3y9k3y9\n");
    EXPECT_TRUE(start());
    EXPECT_TRUE(logIn().isOpen());
}

using InputMethodSetting = ProgramTest;

TEST_F(InputMethodSetting, ReportsASettingsFileThatCannotBeWrittenAndStaysOpen)
{
    const QString settings = office.folder().settingsFile();
    const Window main = logIn();
    QDir().mkpath(settings);
    const Window dialog = open("N7");
    EXPECT_EQ(dialog.caption(), "设置输入法");
    dialog.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("Unable to write to " + settings)));
    EXPECT_TRUE(dialog.isOpen());
    dialog.press(Qt::Key_Escape);
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(open("N8").name(), "fyglForm");
    front().close();

    QDir().rmdir(settings);
    open("N7").click("BitBtn1");
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_THAT(QString::fromUtf8(readFile(settings)), Holds("Input="));
}

} // namespace velmora::test
