/*
 * Checks what happens when the main window is closed: the question, the day's backup, and the
 * clearing of old backups, and further down the button that opens the manual. The fixture's
 * helpers name the backup of a day, list the folder and read a copy back through a database
 * connection of its own. The age of a backup comes from its creation time on disk, so tests move
 * the program's clock, now, forward instead of dating files back. Messages are taken off the
 * record when read, so each check sees those since the last one.
 */
#include "support/filesizelimit.h"
#include "support/forms.h"
#include "support/otherprogram.h"

#include "os/settings.h"

#include <QDir>

#include <thread>

namespace velmora::test {

namespace {

using testing::Field;

constexpr auto exitQuestion = "您确定退出本系统吗？";

/// The automatic backups of an office, in the folder that it has while the test lives.
class Exit : public ProgramTest {
protected:
    QString folder() const { return office.path("home/velmora/ccbak"); }
    // One name for each day: 15 March 2024 gives pellin240315.clb, so a second exit that day
    // writes to the same name.
    QString backupOf(QDate day) const { return folder() + "/pellin" + day.toString(u"yyMMdd") + ".clb"; }

    // Hidden files and folders are listed as well, so a stray leftover of any kind makes an exact
    // comparison fail.
    QStringList backups() const
    {
        return QDir(folder()).entryList(
            {"*"}, QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Opening the copy with the default password and querying it proves that it is a working
    // database, not just a file of the right name.
    static QStringList propertiesIn(const QString& backup)
    {
        db::Connection copy;
        copy.open(backup, os::Settings::defaultDatabasePassword);
        QStringList numbers;
        const db::Rows rows = copy.query("select [房源编号] from [房源信息]");
        for (const db::Record& row : rows)
            numbers << row.text("房源编号");
        return numbers;
    }

    /// Files of the backup folder that are as old as the clock makes them.
    void leave(const QStringList& names)
    {
        QDir().mkpath(folder());
        for (const QString& name : names)
            writeFile(folder() + '/' + name, "old");
    }

    void exitWithFullDisk()
    {
        // The limit holds until the end of this function, so it covers the exit but not the checks
        // that follow. The main window must be open already.
        const FileSizeLimit fullDisk(10'000);
        mainForm().click("ToolButton10");
    }
};

} // namespace

TEST_F(Exit, AsksFirstThenBacksUpTheDayOnceAndReplacesItLater)
{
    office.addProperty("FC202403150001");
    const Window main = logIn();
    // Refusing must leave the program fully usable, which opening N8 afterwards shows.
    answersOk = false;
    main.close();
    main.click("ToolButton10");
    EXPECT_THAT(messages(), ElementsAre(question(exitQuestion), question(exitQuestion)));
    EXPECT_TRUE(main.isOpen());
    EXPECT_FALSE(hasFinished);
    EXPECT_THAT(backups(), IsEmpty());
    EXPECT_EQ(open("N8").rows("DBGrid1").size(), 1);
    front().close();

    answersOk = true;
    main.click("ToolButton10");
    EXPECT_TRUE(hasFinished);
    EXPECT_FALSE(main.isOpen());
    EXPECT_THAT(backups(), ElementsAre("pellin240315.clb"));
    EXPECT_THAT(propertiesIn(backupOf(now.date())), ElementsAre("FC202403150001"));

    // Added after the first backup, so finding it in the copy proves that the file of the same day
    // was replaced.
    office.addProperty("FC202403150002");
    logIn().close();
    EXPECT_TRUE(hasFinished);
    EXPECT_THAT(messages(), ElementsAre(question(exitQuestion), question(exitQuestion)));
    EXPECT_THAT(backups(), ElementsAre("pellin240315.clb"));
    EXPECT_THAT(propertiesIn(backupOf(now.date())), ElementsAre("FC202403150001", "FC202403150002"));
}

TEST_F(Exit, KeepsTheDaysEarlierBackupWhenTheNewCopyFails)
{
    office.addProperty("FC202403150001");
    logIn().click("ToolButton10");
    office.addProperty("FC202403150002");
    logIn();
    exitWithFullDisk();
    EXPECT_TRUE(hasFinished);
    const QList<ui::Message> shown = messages();
    // Two exit questions and then the error, which names the file that could not be written. The
    // exit goes through all the same.
    ASSERT_THAT(shown, SizeIs(3));
    EXPECT_EQ(shown[2].kind, ui::Message::Kind::Error);
    EXPECT_THAT(shown[2].text, Holds(backupOf(now.date())));
    EXPECT_THAT(backups(), ElementsAre("pellin240315.clb"));
    // The second property is missing here because the failed copy did not touch the earlier one.
    EXPECT_THAT(propertiesIn(backupOf(now.date())), ElementsAre("FC202403150001"));
}

TEST_F(Exit, DeletesBackupsMadeMoreThanFifteenDaysAgoOfAnyNameButNoFolders)
{
    leave({"pellin240101.clb", "副本.clb", ".hidden.clb", "notes.txt"});
    QDir().mkpath(folder() + "/sub.clb");
    // Exactly 15 days is still young enough, so everything stays. One day more, and the files with
    // the .clb ending go, hidden or not, while notes.txt and the folder sub.clb remain.
    now = QDateTime::currentDateTime().addDays(15);
    logIn().click("ToolButton10");
    EXPECT_THAT(backups(), ElementsAre(".hidden.clb", "notes.txt", "pellin240101.clb",
                                       QFileInfo(backupOf(now.date())).fileName(), "sub.clb", "副本.clb"));

    now = now.addDays(1);
    logIn().click("ToolButton10");
    messages();
    // The backup from the exit before is gone too. Its name carries a later date, but it was
    // created along with the others by the real clock.
    EXPECT_THAT(backups(), ElementsAre("notes.txt", QFileInfo(backupOf(now.date())).fileName(), "sub.clb"));
}

TEST_F(Exit, KeepsTheNewestBackupHoweverOldAfterAFailedCopy)
{
    leave({"pellin240101.clb"});
    // Creation times are kept to the millisecond.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    leave({"pellin240102.clb"});
    // Both files are now past the 15 days. The newer one stays since no new copy succeeded, and
    // the failed copy leaves no partial file in the list.
    now = QDateTime::currentDateTime().addDays(30);
    logIn();
    exitWithFullDisk();
    EXPECT_THAT(messages(), ElementsAre(question(exitQuestion), Field(&ui::Message::kind, ui::Message::Kind::Error)));
    EXPECT_THAT(backups(), ElementsAre("pellin240102.clb"));
}

TEST_F(Exit, BacksUpAFileThatAnotherProgramLeftInWriteAheadMode)
{
    const QString data = office.folder().dataFile();
    office.addProperty("FC202403150001");
    const Window main = logIn();
    {
        // The other program has the data file in write-ahead mode while the window goes on
        // reading, and commits when it lets go.
        OtherProgram other(data, OtherProgram::Holds::WriteAheadLog);
        main.clickRow("DBGrid1", 0);
        EXPECT_EQ(other.letGo(), "committed");
    }
    main.clickRow("DBGrid1", 0);
    // The test means something only while the log file is there, so it stops here otherwise.
    ASSERT_TRUE(QFile::exists(data + "-wal"));
    main.click("ToolButton10");
    EXPECT_TRUE(hasFinished);
    EXPECT_THAT(messages(), ElementsAre(question(exitQuestion)));
    EXPECT_THAT(backups(), ElementsAre("pellin240315.clb"));
    db::Connection copy;
    copy.open(backupOf(now.date()), os::Settings::defaultDatabasePassword);
    // This test adds no calls itself, so the 301 in the backup include what the other program
    // committed.
    EXPECT_EQ(copy.query("select count(*) as n from [来电信息]")[0].whole("n"), 301);
    // The log beside the data file must be gone after the exit.
    EXPECT_THAT(QFileInfo(data).dir().entryList(QDir::Files), ElementsAre("pellin.cld"));
}

TEST_F(Exit, EndsWithoutABackupOrAWordWhereTheFolderCannotBeMade)
{
    QDir().mkpath(office.path("home"));
    // A plain file stands where the parent of the backup folder belongs, so creating the folder
    // fails.
    writeFile(office.path("home/velmora"), "a file in the way");
    logIn().click("ToolButton10");
    EXPECT_TRUE(hasFinished);
    EXPECT_THAT(messages(), ElementsAre(question(exitQuestion)));
}

using Help = ProgramTest;

TEST_F(Help, OpensTheManualBesideTheProgramOrSaysThatItIsMissing)
{
    // The list names what an operator is denied, here every function in the table. The manual must
    // open even so.
    office.addOperator("小张", office.rows("select [系统功能名称] from [操作权限集合表]"));
    const Window main = logIn("小张");
    main.click("ToolButton3");
    EXPECT_THAT(messages(), ElementsAre(error("操作手册不存在！")));
    EXPECT_THAT(opened, IsEmpty());

    writeFile(office.folder().helpPage(), "<html></html>");
    main.click("ToolButton3");
    EXPECT_THAT(opened, ElementsAre(QUrl::fromLocalFile(office.folder().helpPage())));
    EXPECT_THAT(messages(), IsEmpty());

    // The page exists now, but the desktop refuses to open it, and the message gives the path to
    // find it by hand.
    desktopOpens = false;
    main.click("ToolButton3");
    EXPECT_THAT(messages(), ElementsAre(error("系统无法打开文件：\n" + office.folder().helpPage()
                                              + "\n请在文件夹中找到它，用其它程序打开。")));
}

} // namespace velmora::test
