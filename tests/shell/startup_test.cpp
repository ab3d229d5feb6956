/*
 * Starts the whole program with a data file or settings file that is missing, damaged or at odds
 * with the other, and checks the message shown and the windows open. The faults are made on disk,
 * in the fixture's office, so the program meets them through its ordinary file access. Each test
 * takes its expected messages with messages(), for one left over fails the test in the fixture's
 * destructor.
 */
#include "os/settings.h"
#include "support/forms.h"

#include <QDir>

namespace velmora::test {

using testing::Field;
using StartUp = ProgramTest;

TEST_F(StartUp, ReportsADataFileThatCannotBeOpenedAndShowsNoLogin)
{
    const QString data = office.folder().dataFile();
    const QByteArray shipped = readFile(data);
    const QString settings = office.folder().settingsFile();
    // The page of the operators, whom the login window lists as it is made.
    const auto pageOf = [&](const QString& table) {
        return office.rows("select rootpage from sqlite_master where name='" + table + "'").first().toInt();
    };
    const auto damage = [&](const QString& table) {
        // SQLite counts pages from 1, so page n ends at byte n * 4096, and the eight bytes fall
        // within its last 100, where cells are stored. With root page 5 they start at 20380,
        // inside 16384 to 20479. Replacing in a copy keeps `shipped` whole for the next round.
        writeFile(data, QByteArray(shipped).replace(pageOf(table) * 4096 - 100, 8, "xxxxxxxx"));
    };
    const std::vector<std::pair<QString, std::function<void()>>> faults{
        {"missing", [&] { QFile::remove(data); }},
        {"damaged", [&] { writeFile(data, shipped.left(shipped.size() / 2)); }},
        {"a damaged table", [&] { damage("操作人员"); }},
        // The company, which the main window shows once the operator has logged in.
        {"a damaged 用户信息", [&] { damage("用户信息"); }},
        {"not a database", [&] { writeFile(data, QByteArray(8192, 'x')); }},
        {"another password", [&] { writeFile(settings, "[velmora]\nDatabasePassword=abcdefghijkl\n"); }},
        {"a table short of a column", [&] { office.dropColumn("用户信息", "公司电话"); }},
    };
    for (const auto& [fault, cause] : faults) {
        SCOPED_TRACE(fault.toStdString());
        // The shipped file goes back before the next fault, since pageOf() and dropColumn() need a
        // database that can be read.
        writeFile(data, shipped);
        QFile::remove(settings);
        cause();
        // Empty stands for the missing file: a failed start may neither create a data file nor
        // change the one there.
        const QByteArray before = QFile::exists(data) ? readFile(data) : QByteArray();
        EXPECT_FALSE(start());
        EXPECT_EQ(QFile::exists(data), !before.isEmpty());
        EXPECT_TRUE(before.isEmpty() || readFile(data) == before);
        const QList<ui::Message> shown = messages();
        ASSERT_THAT(shown, SizeIs(1));
        EXPECT_EQ(shown[0].kind, ui::Message::Kind::Error);
        EXPECT_EQ(shown[0].caption, "Application Error");
        EXPECT_THAT(shown[0].text, Holds(data));
        if (fault == "a table short of a column") {
            EXPECT_THAT(shown[0].text, Holds("数据表“用户信息”缺少字段“公司电话”"));
        }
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
    // Made before the file exists and asked again once it is written: the same object has to
    // follow the file.
    const os::Settings settings(office.folder().settingsFile());
    ASSERT_FALSE(QFile::exists(office.folder().settingsFile()));
    EXPECT_EQ(settings.DatabasePassword(), os::Settings::defaultDatabasePassword);
    EXPECT_EQ(settings.inputMethod(), "");

    // An office that sets a password of its own gives its data file that key too.
    office.connection().executeScript("pragma rekey = 'k9,office 2'");
    // There is still no settings file, so the program tries the default password on the rekeyed
    // data file.
    EXPECT_FALSE(start());
    EXPECT_THAT(messages(), ElementsAre(Field(&ui::Message::text, Holds("数据库密码不正确"))));
    writeFile(office.folder().settingsFile(), "[velmora]\nDatabasePassword=k9,office 2\nInput=拼音\n");
    EXPECT_EQ(settings.DatabasePassword(), "k9,office 2");
    EXPECT_EQ(settings.inputMethod(), "拼音");
    EXPECT_TRUE(start());
    EXPECT_TRUE(logIn().isOpen());
}

using InputMethodSetting = ProgramTest;

TEST_F(InputMethodSetting, ReportsASettingsFileThatCannotBeWrittenAndStaysOpen)
{
    const QString settings = office.folder().settingsFile();
    const Window main = logIn();
    // A folder in the file's place cannot be opened for writing, whatever rights the account has.
    QDir().mkpath(settings);
    const Window dialog = open("N7");
    EXPECT_EQ(dialog.caption(), "设置输入法");
    EXPECT_EQ(dialog.text("Label3"), "没有找到 Fcitx 5 的输入法。请先安装并启动 Fcitx 5，再来设置。");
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
