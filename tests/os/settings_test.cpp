/*
 * Checks how the settings file, above all its database password, decides whether the program
 * starts. One office goes through a wrong password, a data file given the matching key and a
 * deleted data file, so the order of the steps matters.
 */
#include "os/settings.h"
#include "support/program.h"

namespace velmora::test {

using testing::AllOf;
using Startup = ProgramTest;

TEST_F(Startup, ReadsTheDatabasePasswordFromTheSettingsAndNamesTheFileItCannotOpen)
{
    const QString data = office.folder().dataFile();
    const os::Settings settings(office.folder().settingsFile());
    EXPECT_EQ(settings.DatabasePassword(), "mq35pd29xkfa");
    EXPECT_EQ(settings.inputMethod(), "");

    // QSettings reads an unquoted value with a comma as a list, so this password shows that it
    // comes back whole.
    writeFile(office.folder().settingsFile(), "[velmora]\nDatabasePassword=k9,office 2\nInput=拼音\n");
    // The object was made before the write, so it must not hold on to the values it returned
    // above.
    EXPECT_EQ(settings.DatabasePassword(), "k9,office 2");
    EXPECT_EQ(settings.inputMethod(), "拼音");
    const QByteArray before = readFile(data);
    EXPECT_FALSE(start());
    const QList<ui::Message> refusal = messages();
    ASSERT_EQ(refusal.size(), 1);
    EXPECT_EQ(refusal.first().caption, "Application Error");
    EXPECT_THAT(refusal.first().text, AllOf(Holds("无法打开数据文件 " + data), Holds("数据库密码不正确")));
    EXPECT_TRUE(readFile(data) == before);

    // An office that sets a password of its own gives its data file that key too.
    {
        db::Connection connection;
        connection.open(data, os::Settings::defaultDatabasePassword);
        connection.executeScript("pragma rekey = 'k9,office 2'");
    }
    logIn();
    EXPECT_TRUE(mainForm().widget().isVisible());

    const os::Settings other(office.path("missing/velmora.INI"));
    EXPECT_EQ(other.DatabasePassword(), os::Settings::defaultDatabasePassword);
    QFile::remove(data);
    EXPECT_FALSE(start());
    EXPECT_THAT(messages(), ElementsAre(AllOf(testing::Field(&ui::Message::text, Holds(data)),
                                              testing::Field(&ui::Message::text, Holds("不存在")))));
    // SQLite by default creates a database that is missing, so a failed start could leave an empty
    // file.
    EXPECT_FALSE(QFile::exists(data));
}

} // namespace velmora::test
