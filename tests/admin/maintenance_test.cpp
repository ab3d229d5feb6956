/*
 * Drives the maintenance windows of the program through its user interface and checks the messages
 * shown, the rows listed and the bytes on disk. The fixture leaves a backup that is older than the
 * data file, so a restore can be told from a refusal by the properties the desktop lists. Other
 * programs are played by OtherProgram, which holds, changes or abandons the data file or the
 * backup while the window under test does its work. Most refusals are followed by a second attempt
 * once the obstacle is gone, which shows that the refusal left the program usable. Calling
 * messages() hands over what has been shown since the last call, so each expectation covers just
 * the step before it.
 */
#include "os/settings.h"
#include "support/filesizelimit.h"
#include "support/ordinaryaccount.h"
#include "support/otherprogram.h"
#include "support/program.h"

#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>

namespace velmora::test {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

const QString first = "FC202403150001";
const QString second = "FC202403150002";
// Needed wherever a test opens the data file or a backup on a connection of its own, beside the
// program's.
const QString password = os::Settings::defaultDatabasePassword;
// The tables that the clean-up empties. They also serve as the row counts that a full disk must
// not change.
const QStringList businessTables{"房源跟进", "房源信息", "客户信息", "来电信息", "签约提成", "签约信息"};
const ui::Message compactionFailed = notice("压缩失败,可能是其它程序也打开了此数据库，请退出其它程序后再试。");
const QString openElsewhere = "其它程序也打开了此数据库，请退出其它程序后再试。";

// The kind is compared as well as the text, so a notice with the same words does not match. The
// conversions to QString let the argument be a literal or a QString.
MATCHER_P(IsErrorWith, text, "is an error that holds " + QString(text).toStdString())
{
    return arg.kind == ui::Message::Kind::Error && arg.text.contains(QString(text));
}

} // namespace

// The entries used here are N27 for backup, N28 for restore, N29 for compaction and N30 for
// clean-up. In each of these windows BitBtn1 starts the work and, where there is a path, Edit1
// holds it.
class Maintenance : public ProgramTest {
protected:
    Maintenance()
    {
        office.addProperty(first);
        // The order matters: the copy is made while the file holds just the first property. What
        // follows goes into the data file alone, so restoring this backup lists one property and
        // leaves no calls.
        writeFile(backup, readFile(data));
        office.addProperty(second);
        office.addCustomer("KH202403150001");
        office.addFollowUp({{"房源编号", first}});
        office.insert("来电信息", {{"客户姓名", "刘洋"}});
        office.insert("签约信息", {{"合同编号", "KH202403150001"}});
        office.insert("签约提成", {{"合同编号", "KH202403150001"}});
    }

    // The desktop shows the newest property first, hence the expectations of second before first
    // for the full data file.
    static QStringList listed() { return mainForm().column("DBGrid1", "房源编号"); }

    /// Calls enough for a compaction to pack the file anew, for every third of them is deleted.
    int addThinnedCalls()
    {
        // Each row carries the hex form of 200 zero bytes, 400 characters, so 600 rows add about
        // 240,000 characters spread over many pages.
        office.execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 600) "
                       "insert into [来电信息] ([客户姓名],[来电内容]) select '来电' || i, hex(zeroblob(200)) from n");
        // Deleting every third row thins the pages without emptying them. The return value is the
        // number that remains, which tests compare with the count after the file has been
        // replaced.
        office.execute("delete from [来电信息] where [编号] % 3 = 0");
        return office.count("来电信息");
    }

    /// Clicks 开始压缩, or 恢复 with the backup, and leaves the window open.
    Window startIn(const QString& entry, const QString& from = {})
    {
        const Window dialog = open(entry);
        // Without a path the field keeps what the window itself put there, which for a backup is
        // the office's backup folder.
        if (!from.isEmpty())
            dialog.paste("Edit1", from);
        dialog.click("BitBtn1");
        return dialog;
    }

    // Both paths are initialised before the constructor's body runs, though they stand below it,
    // so the body can already use them. They need office from the base class.
    const QString data = office.folder().dataFile();
    const QString backup = office.folder().backupFolder() + "/pellin.clb";
};

// One pass through the whole life of an office. Each stage leaves a trace that a later one must
// bring back or remove, so the order of the steps cannot be changed freely.
TEST_F(Maintenance, ANewOfficeIsSetUpBackedUpClearedRestoredAndCompacted)
{
    const Window desktop = logIn();
    const auto enterCompany = [this](const QString& name) {
        open("N23").type("Edit1", name);
        front().click("BitBtn1");
    };
    enterCompany("安居房产");

    const Window staff = open("N25");
    staff.click("SpeedButton6");
    front().click("SpeedButton1");
    front().fill({{"Edit1", "01"}, {"Edit2", "业务一部"}});
    front().click("BitBtn1");
    front().close();
    staff.click("SpeedButton1");
    front().fill({{"Edit1", "001"}, {"Edit2", "王芳"}, {"ComboBox4", "业务一部"}});
    front().click("BitBtn1");
    staff.click("SpeedButton5");
    EXPECT_THAT(printed(), ElementsAre(Holds("001 王芳 男 2024-03-15 博士研究生")));
    staff.close();

    // This backup replaces the fixture's older one. It holds both properties and the first company
    // name, which is why the restore below lists two properties.
    open("N27").click("BitBtn1");
    // Renamed after the backup, so the caption shows after the restore whether the company came
    // back with the data.
    enterCompany("乐家房产");
    const QStringList filters{"CheckBox2", "CheckBox5", "Edit1", "Edit2"};
    // Sets every filter away from its default, so that a reset can be seen. It is called again
    // before the restore, because the clean-up has already put the defaults back.
    const auto filterTheDesktop = [&] {
        desktop.fill({{"CheckBox2", "1"}, {"CheckBox5", "0"}, {"Edit1", "翠湖"}, {"Edit2", "7"}});
    };
    filterTheDesktop();
    open("N30").click("BitBtn1");
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_EQ(desktop.layout("DBGrid1").size(), 14);
    EXPECT_THAT(desktop.texts(filters), ElementsAre("0", "1", "", "30"));

    filterTheDesktop();
    const Window restore = open("N28");
    // No file has been chosen yet, so browsing leaves the field at the backup folder. Once
    // fileToChoose is set, the same button fills in the file.
    restore.click("BitBtn2");
    EXPECT_EQ(restore.text("Edit1"), office.folder().backupFolder());
    fileToChoose = backup;
    restore.click("BitBtn2");
    EXPECT_EQ(restore.text("Edit1"), backup);
    EXPECT_EQ(fileRequests.last().folder, office.folder().backupFolder());
    EXPECT_EQ(fileRequests.last().filter, "*.clb (*.clb)");
    restore.click("BitBtn1");
    EXPECT_THAT(listed(), ElementsAre(second, first));
    EXPECT_THAT(desktop.texts(filters), ElementsAre("0", "1", "", "30"));
    EXPECT_THAT(desktop.caption(), Holds("安居房产"));

    open("N29").click("BitBtn1");
    // Covers the four jobs since the start in their order: backup, clean-up, restore and
    // compaction.
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经备份数据成功！"), notice("数据清理完毕！"),
                                        notice("恭喜，您已经恢复数据成功！"), notice("恭喜，您已经压缩数据成功！")));
    EXPECT_EQ(front().name(), "mainForm");
    EXPECT_THAT(listed(), ElementsAre(second, first));
    EXPECT_THAT(desktop.text("Memo2"), Holds("陈建国"));
    EXPECT_THAT(desktop.column("DBGrid2", "客户姓名"), ElementsAre("刘洋"));
    EXPECT_THAT(office.rows("select [员工姓名],[所属部门] from [员工信息]"), ElementsAre("王芳|业务一部"));
}

// Blanks count as an empty path, and a folder that does not exist is named in the error together
// with the file that was to go into it.
TEST_F(Maintenance, BackupRefusesAnEmptyOrMissingFolderAndGoesIntoThePickedOne)
{
    logIn();
    const Window window = open("N27");
    window.type("Edit1", "  ");
    window.click("BitBtn1");
    window.type("Edit1", office.path("missing/"));
    window.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("备份路径不能为空！"), IsErrorWith(office.path("missing/pellin.clb"))));

    window.click("BitBtn2");
    // BitBtn2 in the picker cancels, so the path typed before stays, even though it leads nowhere.
    front().click("BitBtn2");
    EXPECT_EQ(window.text("Edit1"), office.path("missing/"));

    // Created before the picker is opened again, so that the new picker has it to offer.
    QDir().mkpath(office.path("home/备份"));
    window.click("BitBtn2");
    front().choose("ShellTreeView1", "备份");
    front().click("BitBtn1");
    EXPECT_EQ(window.text("Edit1"), office.path("home/备份"));
    window.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经备份数据成功！")));
    EXPECT_TRUE(readFile(office.path("home/备份/pellin.clb")) == readFile(data));
}

// The first top-level node is the home folder and the last is the computer, so the number of
// drives between them may differ from one machine to the next.
TEST_F(Maintenance, TheFolderPickerOpensAtHomeAboveTheDrivesAndTheComputerWithoutTheSystemsOwnFolders)
{
    for (const char* folder : {"home/文档", "home/备份", "home/.config"})
        QDir().mkpath(office.path(folder));
    logIn();
    open("N27").click("BitBtn2");
    const Window picker = front();
    const auto& tree = picker.find<QTreeWidget>("ShellTreeView1");
    const auto inside = [](const QTreeWidgetItem& node) {
        QStringList captions;
        for (int child = 0; child < node.childCount(); ++child)
            captions << node.child(child)->text(0);
        return captions;
    };

    const QTreeWidgetItem& home = *tree.topLevelItem(0);
    EXPECT_EQ(home.text(0), "主文件夹");
    EXPECT_TRUE(home.isSelected());
    EXPECT_TRUE(home.isExpanded());
    // Shows two rules at once: the folder with a leading dot is left out, and the rest are sorted,
    // since they were created in the other order.
    EXPECT_THAT(inside(home), ElementsAre("备份", "文档"));

    const QTreeWidgetItem& computer = *tree.topLevelItem(tree.topLevelItemCount() - 1);
    EXPECT_EQ(computer.text(0), "计算机");
    picker.choose("ShellTreeView1", "计算机");
    // The right arrow key opens the chosen node, and its children are looked at after that.
    picker.press(Qt::Key_Right);
    EXPECT_THAT(inside(computer), AllOf(Contains("usr"), Contains("home")));
    for (const char* system : {"proc", "sys", "dev", "run"})
        EXPECT_THAT(inside(computer), Not(Contains(system)));
}

// The backup must be checked before it takes the place of the earlier one, or a damaged data file
// would destroy the last good copy.
TEST_F(Maintenance, ADamagedDataFileNeverReplacesTheBackup)
{
    logIn();
    const QByteArray good = readFile(backup);
    QByteArray damaged = readFile(data);
    // Overwrites eight bytes in the middle and keeps the length, so the size of the file gives no
    // hint of the damage.
    damaged.replace(damaged.size() / 2, 8, "xxxxxxxx");
    writeFile(data, damaged);

    open("N27").click("BitBtn1");

    EXPECT_THAT(messages(), ElementsAre(IsErrorWith("已损坏")));
    EXPECT_TRUE(readFile(backup) == good);
}

// Each case is a path and a part of the reason expected for it. After each refusal the folder, the
// chosen file, the data file and the desktop must be as before.
TEST_F(Maintenance, RestoreRefusesWhateverIsNoSoundBackup)
{
    // Writes the file and returns its path, so the table of cases below creates its files while it
    // is being built.
    const auto fileWith = [this](const QString& name, const QByteArray& bytes) {
        writeFile(office.path(name), bytes);
        return office.path(name);
    };
    // A database with a single table. With the right password it fails for its missing tables, and
    // with another one it fails earlier, at the password.
    const auto foreignFile = [this](const QString& name, const QString& key) {
        db::Connection foreign;
        foreign.create(office.path(name), key);
        foreign.executeScript("create table [操作人员] (a)");
        return office.path(name);
    };
    const QByteArray good = readFile(backup);
    const auto shortOfAColumn = [&] {
        const QString path = fileWith("short.clb", good);
        // The connection ends with the lambda, so nothing holds the altered copy when the restore
        // is tried on it.
        db::Connection copy;
        copy.open(path, password);
        dropColumn(copy, "用户信息", "公司电话");
        return path;
    };
    // The refusal must go by the file and not by its name: the link has another path but leads to
    // the data file in use.
    QFile::link(data, office.path("link.clb"));
    const std::pair<QString, QString> cases[]{
        {"", "还原文件名称不能为空！"},
        {office.folder().backupFolder(), "不是一个文件"},
        {office.path("missing.clb"), "不存在"},
        {fileWith("empty.clb", {}), "不是本系统的数据文件"},
        {fileWith("cut.clb", good.chopped(4096)), "\n备份文件已损坏。"},
        {fileWith("ragged.clb", good.chopped(100)), "\n备份文件已损坏。"},
        {fileWith("scratched.clb", QByteArray(good).replace(good.size() / 2, 8, "xxxxxxxx")), "\n备份文件已损坏。"},
        {foreignFile("other tables.clb", password), "缺少数据表"},
        {foreignFile("other password.clb", "another"), "密码不正确"},
        {shortOfAColumn(), "数据表“用户信息”缺少字段“公司电话”"},
        {data, "正在使用"},
        {office.path("link.clb"), "正在使用"},
    };
    logIn();
    // Read after the login, so that anything the login may write is not taken for a change by a
    // restore.
    const QByteArray before = readFile(data);
    const Window window = open("N28");

    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.toStdString());
        // Listed anew in each round and compared after the attempt, which would reveal a temporary
        // or journal file left beside the chosen one.
        const QStringList chosen = QDir(office.path("")).entryList(QDir::Files);
        const QByteArray itsBytes = QFileInfo(path).isFile() ? readFile(path) : "";
        // The added space must be trimmed, or the files would not be found and their own reasons
        // not given. For the first case it leaves a path of one blank, which still counts as
        // empty.
        window.paste("Edit1", path + ' ');
        window.click("BitBtn1");
        EXPECT_THAT(messages(), ElementsAre(IsErrorWith(reason)));
        EXPECT_EQ(QDir(office.path("")).entryList(QDir::Files), chosen);
        EXPECT_TRUE(!QFileInfo(path).isFile() || readFile(path) == itsBytes);
        EXPECT_TRUE(readFile(data) == before);
        EXPECT_THAT(listed(), ElementsAre(second, first));
    }
}

// Restoring has to work when the data file itself is beyond reading, since that is when it is
// needed most. Another program's hold on the file still stops it.
TEST_F(Maintenance, RestoreReplacesADataFileThatTheEngineCanNoLongerReadOnceNoOtherProgramReadsIt)
{
    logIn();
    OtherProgram reader(data, OtherProgram::Holds::ReadTransaction);
    // Replaces the first 4096 bytes, where SQLite keeps its file header, while the program is
    // already connected.
    writeFile(data, readFile(data).replace(0, 4096, QByteArray(4096, 'x')));
    const QByteArray damaged = readFile(data);
    const Window window = open("N28");
    window.paste("Edit1", backup);
    window.click("BitBtn1");
    // The refusal leaves the program connected as it was.
    EXPECT_THAT(messages(), ElementsAre(IsErrorWith("其它程序也打开了此数据库")));
    EXPECT_TRUE(readFile(data) == damaged);
    EXPECT_THAT(listed(), ElementsAre(second, first));

    EXPECT_EQ(reader.letGo(), "committed");
    // The same window is used again, so the path given before the refusal must still be in it.
    window.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经恢复数据成功！")));
    EXPECT_THAT(listed(), ElementsAre(first));
}

// Here the other holder is a second copy of this program, connected through the same DataFile
// class, rather than a foreign one.
TEST_F(Maintenance, TheDataFileIsNotReplacedUnderAnotherRunningCopy)
{
    logIn();
    db::Connection connection;
    db::DataFile other(connection, data, password);
    other.ConnectDataFile();

    open("N29").click("BitBtn1");
    // The compaction window stays open after its failure and has to be closed before the next one
    // is opened.
    front().close();
    const Window restore = open("N28");
    restore.paste("Edit1", backup);
    restore.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(compactionFailed, IsErrorWith("其它程序也打开了此数据库")));
    EXPECT_THAT(listed(), ElementsAre(second, first));

    other.disconnect();
    restore.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经恢复数据成功！")));
    EXPECT_THAT(listed(), ElementsAre(first));
}

// Every combination of a hold and an entry is one round. All rounds share one login, so a
// connection lost in any of them would show in the rounds after it.
TEST_F(Maintenance, ARefusalBesideAnotherProgramLeavesEveryFileAndTheProgramAsTheyWere)
{
    using Other = OtherProgram::Holds;
    addThinnedCalls();
    const QStringList files = {data, data + "-journal", data + "-wal", data + "-shm", backup};
    const auto filesNow = [&] {
        QByteArrayList bytes;
        // The word stands for an absent file and keeps it apart from an empty one, so a side file
        // that appears or vanishes counts as a change.
        for (const QString& file : files)
            bytes << (QFile::exists(file) ? readFile(file) : "none");
        return bytes;
    };
    const auto restoreRefused = IsErrorWith("无法从 " + backup + " 恢复数据。\n" + openElsewhere);
    const auto backupRefused = IsErrorWith("备份失败，没有生成备份文件 " + backup + '\n' + openElsewhere);
    // Backup is paired only with the two write-ahead holds. Compaction and restore, which put a
    // new file in place of the data file, are tried against all five.
    const std::tuple<Other, QString, testing::Matcher<ui::Message>> cases[]{
        {Other::ReadTransaction, "N29", compactionFailed},   {Other::ReadTransaction, "N28", restoreRefused},
        {Other::WriteTransaction, "N29", compactionFailed},  {Other::WriteTransaction, "N28", restoreRefused},
        {Other::WriteAheadLog, "N29", compactionFailed},     {Other::WriteAheadLog, "N28", restoreRefused},
        {Other::WriteAheadLog, "N27", backupRefused},        {Other::ReadInWriteAheadLog, "N29", compactionFailed},
        {Other::ReadInWriteAheadLog, "N28", restoreRefused}, {Other::ReadInWriteAheadLog, "N27", backupRefused},
        {Other::SpilledWrite, "N29", compactionFailed},      {Other::SpilledWrite, "N28", restoreRefused},
    };
    const Window desktop = logIn();
    for (const auto& [holds, entry, refusal] : cases) {
        SCOPED_TRACE(testing::Message() << entry.toStdString() << " beside " << int(holds));
        OtherProgram other(data, holds);
        // Reading the file, the program's connection follows another program into write-ahead mode.
        desktop.clickRow("DBGrid1", 1);
        // Taken after the click above, because following the other program into write-ahead mode
        // may itself touch the side files.
        const QByteArrayList before = filesNow();
        const Window dialog = startIn(entry, entry == "N28" ? backup : QString());
        EXPECT_THAT(messages(), ElementsAre(refusal));
        EXPECT_FALSE(window("ysgcForm").isOpen());
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_TRUE(filesNow() == before);
        EXPECT_THAT(listed(), ElementsAre(second, first));
        // Its next write is in the file.
        EXPECT_EQ(other.letGo(), "committed");
        dialog.close();
    }
    EXPECT_THAT(QFileInfo(data).dir().entryList(QDir::Files), ElementsAre("pellin.cld"));

    // Connected as before: the windows read the data file, and the next compaction goes through.
    desktop.clickRow("DBGrid1", 1);
    EXPECT_THAT(desktop.text("Memo2"), Holds("陈建国"));
    EXPECT_EQ(open("N23").text("Edit1"), "房产中介公司");
    front().close();
    desktop.fill({{"Edit1", second}});
    desktop.click("SpeedButton1");
    EXPECT_THAT(listed(), ElementsAre(second));
    // Counted here and not at the start, because the other programs have committed rows of their
    // own during the rounds.
    const int calls = office.count("来电信息");
    startIn("N29");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经压缩数据成功！")));
    EXPECT_TRUE(office.connection().isIntact());
    EXPECT_EQ(office.count("来电信息"), calls);
    // This row was written by the other programs, not by the test, so it proves that their commits
    // outlived both the refusals and the compaction.
    EXPECT_THAT(office.rows("select * from [部门信息]"), ElementsAre("99|外部程序"));
}

// With the -wal left behind, the main file alone lacks the last commits. A replacement that copied
// just that file would lose them.
TEST_F(Maintenance, ADataFileThatAKilledProgramLeftInWriteAheadModeIsReplacedWithEveryCommittedRow)
{
    const int calls = addThinnedCalls();
    logIn();
    {
        // A program that was killed leaves its -wal behind, with what it had committed.
        OtherProgram killed(data, OtherProgram::Holds::WriteAheadLog);
    }
    ASSERT_TRUE(QFile::exists(data + "-wal"));

    startIn("N29");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经压缩数据成功！")));
    EXPECT_THAT(QFileInfo(data).dir().entryList(QDir::Files), ElementsAre("pellin.cld"));
    EXPECT_TRUE(office.connection().isIntact());
    // The 300 are the calls that the killed program had committed to the -wal. They must be in the
    // compacted file.
    EXPECT_EQ(office.count("来电信息"), calls + 300);

    startIn("N28", backup);
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经恢复数据成功！")));
    // Equal bytes also mean that no page of the old -wal was written into the restored file.
    EXPECT_TRUE(readFile(data) == readFile(backup));
    EXPECT_THAT(QFileInfo(data).dir().entryList(QDir::Files), ElementsAre("pellin.cld"));
    EXPECT_TRUE(office.connection().isIntact());
    EXPECT_EQ(office.count("来电信息"), 0);
    EXPECT_THAT(listed(), ElementsAre(first));
}

// A file in write-ahead mode is more than one file. The backup has to leave the data file whole on
// its own again, and the copy likewise.
TEST_F(Maintenance, ABackupTakesTheFileBackFromWriteAheadModeOnceTheOtherProgramHasEnded)
{
    const Window desktop = logIn();
    const int calls = office.count("来电信息");
    {
        OtherProgram other(data, OtherProgram::Holds::WriteAheadLog);
        desktop.clickRow("DBGrid1", 1);
        EXPECT_EQ(other.letGo(), "committed");
    }
    // The program's connection is still on the file after the other one has ended, so the -wal is
    // still there for the backup to deal with.
    desktop.clickRow("DBGrid1", 1);
    ASSERT_TRUE(QFile::exists(data + "-wal"));

    startIn("N27");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经备份数据成功！")));
    EXPECT_THAT(QFileInfo(data).dir().entryList(QDir::Files), ElementsAre("pellin.cld"));
    db::Connection copy;
    copy.open(backup, password);
    // 300 calls were committed when the other program took its hold and one more when it let go,
    // which makes 301.
    EXPECT_EQ(copy.query("select count(*) as n from [来电信息]")[0].whole("n"), calls + 301);
    EXPECT_TRUE(copy.isIntact());
    // Another copy of the program starts beside it.
    db::Connection connection;
    db::DataFile another(connection, data, password);
    // Connecting must succeed beside the running program, and the journal mode read next shows
    // that the file has left write-ahead mode.
    EXPECT_EQ(failureOf([&] { another.ConnectDataFile(); }), "no failure");
    EXPECT_EQ(connection.texts("pragma journal_mode", "journal_mode"), QStringList{"delete"});
}

// The danger is a refusal that drops the connection for a moment. The company's telephone number
// is stored after the refusal and looked for at the end, when the file has been compacted.
TEST_F(Maintenance, ARefusalBesideAProgramInWriteAheadModeLeavesTheProgramItsHoldOnTheFile)
{
    const Window desktop = logIn();
    const int calls = office.count("来电信息");
    OtherProgram other(data, OtherProgram::Holds::WriteAheadLog);
    // Reading the file, the program's connection follows it into write-ahead mode.
    desktop.clickRow("DBGrid1", 1);
    startIn("N29").close();
    EXPECT_THAT(messages(), ElementsAre(compactionFailed));

    // Had the program let go of the file, the other program could take it back to the rollback journal, and what the
    // program stores next would go into a -wal that is no longer the file's.
    EXPECT_EQ(other.leaveWriteAheadLog(), "wal");
    const Window company = open("N23");
    company.type("Edit2", "86007777");
    company.click("BitBtn1");

    // The other program has ended, and the program's own connection takes the file out of write-ahead mode.
    startIn("N29");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经压缩数据成功！")));
    EXPECT_THAT(QFileInfo(data).dir().entryList(QDir::Files), ElementsAre("pellin.cld"));
    EXPECT_TRUE(office.connection().isIntact());
    // The other program did not commit through letGo() here, so its 300 opening calls are the only
    // ones added.
    EXPECT_EQ(office.count("来电信息"), calls + 300);
    EXPECT_THAT(office.rows("select [公司电话] from [用户信息]"), ElementsAre("86007777"));
}

// SQLite rolls an abandoned journal back into whatever file bears the matching name. Had the old
// journal stayed beside the new backup, the next program to open it would have overwritten good
// pages with old ones.
TEST_F(Maintenance, ABackupOverOneThatAKilledProgramLeftAJournalBesideIsWhatEveryProgramThenReads)
{
    const QDir folder(office.folder().backupFolder());
    const auto backupHolds = [&] {
        // Opens the backup anew on each call and closes it on return, so the counting itself never
        // stands in the way of the next backup.
        db::Connection copy;
        copy.open(backup, password);
        return copy.query("select count(*) as n from [来电信息]")[0].whole("n");
    };
    logIn();
    {
        // Killed half way through a transaction that had spilled into the old backup.
        OtherProgram killed(backup, OtherProgram::Holds::SpilledWrite);
    }
    ASSERT_TRUE(QFile::exists(backup + "-journal"));

    startIn("N27");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经备份数据成功！")));
    EXPECT_THAT(folder.entryList(QDir::Files), ElementsAre("pellin.clb"));
    EXPECT_TRUE(readFile(backup) == readFile(data));
    // The single call is the one from the fixture. The old backup had none, so this also tells the
    // new file from the old.
    EXPECT_EQ(backupHolds(), 1);

    // A program that has the old backup open keeps it, and is named.
    OtherProgram reader(backup, OtherProgram::Holds::ReadTransaction);
    const QByteArray old = readFile(backup);
    // Makes the data file differ from the backup, so that the refused attempt and the later
    // successful one can be told apart: one call before, two after.
    office.insert("来电信息", {{"客户姓名", "王强"}});
    startIn("N27");
    EXPECT_THAT(messages(), ElementsAre(IsErrorWith("备份失败，没有生成备份文件 " + backup + '\n' + openElsewhere)));
    EXPECT_TRUE(readFile(backup) == old);
    EXPECT_EQ(reader.letGo(), "committed");
    front().click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经备份数据成功！")));
    EXPECT_EQ(backupHolds(), 2);
}

// Checks two things for each way a backup may have been abandoned: the restored rows are those
// committed, and neither the backup nor its side files change, even when they could be written.
TEST_F(Maintenance, RestoreTakesTheCommittedStateOfABackupAndWritesNothingOfIt)
{
    using Holds = OtherProgram::Holds;
    const QStringList beside{backup, backup + "-journal", backup + "-wal", backup + "-shm"};
    const auto filesNow = [&] {
        QByteArrayList bytes;
        for (const QString& file : beside)
            bytes << (QFile::exists(file) ? readFile(file) : "none");
        return bytes;
    };
    // As on a share or disk that may only be read: the files 0444, their folder 0555.
    const QString shelf = QFileInfo(backup).path();
    const auto shelve = [&](bool readOnly) {
        QFile::setPermissions(shelf, readOnly ? QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                              : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const QString& file : beside)
            QFile::setPermissions(file, readOnly ? QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
                                                 : QFile::ReadOwner | QFile::WriteOwner);
    };
    // Gives the write permission back on every way out, including a failed ASSERT, since files in
    // a read-only folder cannot be removed afterwards.
    const auto writable = qScopeGuard([&] { shelve(false); });
    const QByteArray earlier = readFile(backup);
    // Starts each round from the same bytes. Permissions come first, since nothing can be removed
    // from a read-only folder, and the old side files must go before they are applied to the fresh
    // backup.
    const auto leaveBy = [&](Holds holds) {
        shelve(false);
        for (const QString& file : beside)
            QFile::remove(file);
        writeFile(backup, earlier);
        return std::make_unique<OtherProgram>(backup, holds);
    };
    const auto restore = [&] {
        // Permission bits do not bind root, so the read-only cases mean something only under an
        // ordinary account. The guard ends when the window has done its work, and the checks run
        // outside it.
        const AsAnOrdinaryAccount ordinary;
        return startIn("N28", backup);
    };
    // Killed in a write that had reached the file, or with its last commits only in the -wal, or with them moved into
    // the file and its -wal emptied.
    const std::tuple<Holds, int, bool> cases[]{
        {Holds::SpilledWrite, 0, false},
        {Holds::SpilledWrite, 0, true},
        {Holds::WriteAheadLog, 300, false},
        {Holds::WriteAheadLog, 300, true},
        {Holds::CheckpointedWriteAheadLog, 300, false},
        {Holds::CheckpointedWriteAheadLog, 300, true},
    };
    logIn();
    for (const auto& [holds, calls, readOnly] : cases) {
        SCOPED_TRACE(testing::Message() << int(holds) << (readOnly ? " read-only" : ""));
        // The program is ended as soon as it has reached its state, which leaves its side files as
        // a kill would.
        leaveBy(holds).reset();
        shelve(readOnly);
        const QByteArrayList before = filesNow();
        // Three absent files out of four would mean that the backup stands alone, and then the
        // round would test nothing.
        ASSERT_NE(before.count("none"), beside.size() - 1);

        restore();
        EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经恢复数据成功！")));
        EXPECT_TRUE(filesNow() == before);
        EXPECT_THAT(QFileInfo(data).dir().entryList(QDir::Files), ElementsAre("pellin.cld"));
        EXPECT_TRUE(office.connection().isIntact());
        EXPECT_EQ(office.count("来电信息"), calls);
        EXPECT_THAT(listed(), ElementsAre(first));
    }

    // A backup that may only be read is not read while a program has it open in write-ahead mode.
    const std::unique_ptr<OtherProgram> holder = leaveBy(Holds::WriteAheadLog);
    shelve(true);
    const QByteArrayList before = filesNow();
    // The last round left 300 calls in the data file, so with this one there are 301, and a
    // refused restore must leave them.
    office.insert("来电信息", {{"客户姓名", "王强"}});
    const Window dialog = restore();
    EXPECT_THAT(messages(), ElementsAre(IsErrorWith("无法从 " + backup + " 恢复数据。\n" + openElsewhere)));
    EXPECT_TRUE(filesNow() == before);
    EXPECT_EQ(office.count("来电信息"), 301);
    EXPECT_EQ(holder->letGo(), "committed");
    {
        const AsAnOrdinaryAccount ordinary;
        dialog.click("BitBtn1");
    }
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经恢复数据成功！")));
    EXPECT_EQ(office.count("来电信息"), 301);
    // The count is 301 again, now from the 300 calls of the holder and the one it committed on
    // letting go. The newest customer tells the two states apart: it is the holder's and no longer
    // the one inserted above.
    EXPECT_EQ(office.rows("select [客户姓名] from [来电信息] order by [编号] desc limit 1"), QStringList{"外部程序"});
}

// Both files are damaged after the login. The restore first refuses the backup, then cannot
// connect to the data file again, and the user must learn of both in one message.
TEST_F(Maintenance, AFailureToConnectAfterARefusalIsToldWithTheRefusal)
{
    logIn();
    const QByteArray good = readFile(backup);
    writeFile(backup, QByteArray(good).replace(good.size() / 2, 8, "xxxxxxxx"));
    writeFile(data, readFile(data).replace(0, 4096, QByteArray(4096, 'x')));

    startIn("N28", backup);

    EXPECT_THAT(messages(),
                ElementsAre(AllOf(IsErrorWith("\n备份文件已损坏。\n"), IsErrorWith("无法打开数据文件 " + data))));
}

// The writer has spilled pages of an unfinished transaction into the backup, so a plain copy taken
// now would hold rows that were never committed.
TEST_F(Maintenance, RestoreReadsTheBackupOnlyWhileNoProgramWritesToIt)
{
    logIn();
    OtherProgram writer(backup, OtherProgram::Holds::SpilledWrite);
    const QByteArray before = readFile(data);
    const Window dialog = startIn("N28", backup);
    EXPECT_THAT(messages(), ElementsAre(IsErrorWith("无法从 " + backup + " 恢复数据。\n" + openElsewhere)));
    EXPECT_TRUE(readFile(data) == before);
    EXPECT_THAT(listed(), ElementsAre(second, first));

    // Rolled back and not committed, so the backup returns to its earlier state and the restore
    // brings no calls.
    EXPECT_EQ(writer.rollBack(), "rolled back");
    dialog.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经恢复数据成功！")));
    EXPECT_TRUE(office.connection().isIntact());
    EXPECT_EQ(office.count("来电信息"), 0);
    EXPECT_THAT(listed(), ElementsAre(first));
}

// Clearing must spare files with similar names and the draft of a copy that is still at work, and
// yet remove that same draft once its writer has gone.
TEST_F(Maintenance, BackupClearsAwayOnlyItsOwnLeftoverDraftsAndNoneThatAnotherCopyIsWriting)
{
    const QDir folder(office.folder().backupFolder());
    for (const QString name : {"pellin.old.draft", "pellin.3fa2c1d0.draft", "pellin.velmora-notes.draft"})
        writeFile(folder.filePath(name), "the office's own");
    const QStringList before = folder.entryList(QDir::Files);
    logIn();

    OtherProgram anotherCopy(data, OtherProgram::Holds::HalfABackup, folder.path());
    QStringList itsDraft = folder.entryList(QDir::Files);
    // Takes away the names known before, which leaves the draft without the test having to know
    // how it is named.
    for (const QString& name : before)
        itsDraft.removeOne(name);
    ASSERT_THAT(itsDraft, testing::SizeIs(1));
    const Window window = open("N27");
    window.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经备份数据成功！")));
    // The finished backup adds no name of its own, because pellin.clb was there from the start.
    // The order is left open, as the draft was appended to a sorted list.
    EXPECT_THAT(folder.entryList(QDir::Files), testing::UnorderedElementsAreArray(before + itsDraft));

    // The other copy ends as if it had crashed, and leaves its draft behind.
    anotherCopy.letGo();
    open("N27").click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经备份数据成功！")));
    EXPECT_THAT(folder.entryList(QDir::Files), testing::UnorderedElementsAreArray(before));
    EXPECT_TRUE(readFile(backup) == readFile(data));
}

// Three folders are followed: that of the data file, that of the backups and the automatic one
// below the home folder. In each, live and abandoned drafts are told apart.
TEST_F(Maintenance, TheStartUpAndABackupIntoTheDataFolderClearAwayTheDraftsOfKilledBackups)
{
    const QDir dataFolder = QFileInfo(data).dir();
    const QDir backups(office.folder().backupFolder());
    const QDir automatic(office.path("home/velmora/ccbak"));
    QDir().mkpath(automatic.path());
    const QList<QDir> folders{dataFolder, backups, automatic};
    QMap<QString, QStringList> officesOwn;
    for (const QDir& folder : folders) {
        // Names that come close to a draft's but are not one: no marker, capital hex digits, and a
        // further ending. They must outlast every clearing.
        for (const QString name :
             {"pellin.old.draft", "pellin.velmora-0123456789ABCDEF.draft", "pellin.velmora-0123456789abcdef.draft.txt"})
            writeFile(folder.filePath(name), "the office's own");
        // Listed after the three were written, so the data file and the backup already there count
        // as the office's own too.
        officesOwn[folder.path()] = folder.entryList(QDir::Files);
    }
    const auto leftBehind = [&](const QDir& folder) {
        QStringList files = folder.entryList(QDir::Files);
        for (const QString& name : officesOwn[folder.path()])
            files.removeOne(name);
        return files;
    };
    const auto killedBackupInto
        = [&](const QDir& folder) { OtherProgram(data, OtherProgram::Holds::HalfABackup, folder.path()); };
    // Another copy goes on writing into one folder while a third is killed there too.
    auto writer = std::make_unique<OtherProgram>(data, OtherProgram::Holds::HalfABackup, automatic.path());
    for (const QDir& folder : folders)
        killedBackupInto(folder);
    // One draft belongs to the live writer and one to the killed copy. Both stay at the login,
    // since a folder in which a copy is writing is left alone as a whole.
    const QStringList stayingThere = leftBehind(automatic);
    ASSERT_THAT(stayingThere, testing::SizeIs(2));

    // At the start, every folder is cleared that no copy is writing into.
    logIn();
    EXPECT_THAT(leftBehind(dataFolder), IsEmpty());
    EXPECT_THAT(leftBehind(backups), IsEmpty());
    EXPECT_EQ(leftBehind(automatic), stayingThere);
    writer.reset();
    // The first login had to pass this folder over. With the writer gone, the next one clears both
    // drafts.
    logIn();
    EXPECT_THAT(leftBehind(automatic), IsEmpty());

    // So is the data folder by a backup into it, while the program is connected.
    writer = std::make_unique<OtherProgram>(data, OtherProgram::Holds::HalfABackup, dataFolder.path());
    killedBackupInto(dataFolder);
    const QStringList stayingHere = leftBehind(dataFolder);
    ASSERT_THAT(stayingHere, testing::SizeIs(2));
    const Window dialog = open("N27");
    dialog.paste("Edit1", dataFolder.path());
    dialog.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经备份数据成功！")));
    // Again two drafts stay because of the live writer, and the new backup joins them, as the data
    // folder held none before.
    EXPECT_THAT(leftBehind(dataFolder), testing::UnorderedElementsAreArray(QStringList(stayingHere) << "pellin.clb"));
    writer.reset();
    open("N27").paste("Edit1", dataFolder.path());
    front().click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经备份数据成功！")));
    EXPECT_THAT(leftBehind(dataFolder), ElementsAre("pellin.clb"));
    EXPECT_TRUE(readFile(dataFolder.filePath("pellin.clb")) == readFile(data));
    // The pattern catches two of the three similar names and the list adds the third. A count of
    // three therefore means that all of them survived and no draft did.
    for (const QDir& folder : folders)
        EXPECT_THAT(folder.entryList({"pellin.old.draft", "pellin.velmora-*"}, QDir::Files), testing::SizeIs(3));
}

// Each job runs out of space part of the way through. None may leave a half-done result, whether
// in the rows, in the earlier backup or as a progress window that stays open.
TEST_F(Maintenance, AFullDiskIsReportedAndTheDesktopGoesOnWorking)
{
    const std::pair<QString, testing::Matcher<ui::Message>> cases[]{
        {"N27", IsErrorWith("磁盘空间不足")},
        {"N28", IsErrorWith("磁盘空间不足")},
        {"N29", compactionFailed},
        {"N30", IsErrorWith("磁盘")},
    };
    const auto business = [this] {
        QStringList counts;
        for (const QString& table : businessTables)
            counts << QString::number(office.count(table));
        return counts.join('|');
    };
    const QString rows = business();
    const QByteArray earlier = readFile(backup);
    const Window desktop = logIn();
    for (const auto& [entry, message] : cases) {
        SCOPED_TRACE(entry.toStdString());
        const Window dialog = open(entry);
        if (entry == "N28")
            dialog.paste("Edit1", backup);
        {
            // The limit covers the click alone. It ends with the block, so the checks and the next
            // round can write again.
            const FileSizeLimit fullDisk(10'000);
            dialog.click("BitBtn1");
        }
        EXPECT_THAT(messages(), ElementsAre(message));
        EXPECT_FALSE(window("ysgcForm").isOpen());
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_EQ(business(), rows);
        EXPECT_TRUE(readFile(backup) == earlier);
        dialog.close();
        desktop.clickRow("DBGrid1", 1);
        EXPECT_THAT(desktop.text("Memo2"), Holds("陈建国"));
    }
}

// The steps are seen only if the work lets events through while the progress window shows each of
// them. The two jobs that replace the data file end with opening it again.
TEST_F(Maintenance, LongWorkNamesEachStepAsItGoes)
{
    const QString copying = "正在复制数据文件……";
    const QString checking = "正在检查数据文件……";
    const QString opening = "正在打开数据文件……";
    const std::tuple<QString, QString, QStringList> cases[]{
        {"N27", "正在备份，请稍候......", {copying, checking}},
        {"N29", "正在压缩，请稍候......", {copying, "正在压缩数据文件……", checking, opening}},
        {"N28", "正在恢复，请稍候......", {"正在读取备份文件……", "正在检查备份文件……", opening}},
    };
    const Window desktop = logIn();
    for (const auto& [entry, text, steps] : cases) {
        SCOPED_TRACE(entry.toStdString());
        QStringList seen;
        // With an interval of zero the timer fires each time the event loop runs out of other
        // events, so a step is noticed however briefly it is shown.
        QTimer watch;
        watch.callOnTimeout([&] {
            const Window progress = window("ysgcForm");
            const QString shown = progress.isOpen() ? progress.text("Panel1") + ' ' + progress.text("Label1") : "";
            // A text already noted is passed over, because the timer fires many times during one
            // step. The list thus keeps the steps in the order in which they first appeared.
            if (progress.isOpen() && !progress.text("Label1").isEmpty() && !seen.contains(shown))
                seen << shown;
        });
        watch.start(0);
        startIn(entry, entry == "N28" ? backup : QString());
        watch.stop();
        QStringList expected;
        for (const QString& step : steps)
            expected << text + ' ' + step;
        EXPECT_EQ(seen, expected);
        EXPECT_FALSE(window("ysgcForm").isOpen());
        // Takes the notice of this round away, so that it does not carry over into the next.
        messages();
    }
}

// The employee and the commission summary give tables outside the six some rows, without which
// emptying them by mistake would go unnoticed.
TEST_F(Maintenance, CleanUpEmptiesTheSixTablesTogetherAndNoOther)
{
    office.addEmployee("001", "王芳");
    office.insert("提成汇总", {{"员工编号", "王芳"}});
    // Goes through the schema and not a fixed list, so a table added later is covered as well.
    const auto counts = [this] {
        QMap<QString, int> byTable;
        for (const QString& table : office.rows("select name from sqlite_master where type='table'"))
            byTable[table] = office.count(table);
        return byTable;
    };
    auto expected = counts();
    // The trigger fires for each row deleted, and the fixture's one contract makes sure that there
    // is a row. The abort comes amid the clean-up, so unchanged counts in all tables show that it
    // runs as one transaction.
    office.execute("create trigger jam before delete on [签约信息] begin select raise(abort, 'jammed'); end");
    logIn();

    const Window window = open("N30");
    window.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(IsErrorWith("jammed")));
    EXPECT_EQ(counts(), expected);

    office.execute("drop trigger jam");
    window.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(notice("数据清理完毕！")));
    for (const QString& table : businessTables)
        expected[table] = 0;
    EXPECT_EQ(counts(), expected);
}

// Compaction puts a new file in place of the old, so whatever belongs to the file and not to its
// rows, such as permissions and row order, has to be checked on the new one.
TEST_F(Maintenance, CompactionShrinksTheFileForTheOfficesAccountAloneAndKeepsTheOrderOfItsRows)
{
    const QDir dataFolder = QFileInfo(data).dir();
    // A leftover under this name must neither stop the compaction nor outlive it, as the last line
    // of the test checks.
    writeFile(dataFolder.filePath("pellin1.cld"), "left by a compaction that failed");
    office.addFollowUp({{"跟进内容", QString(500'000, 'x')}});
    // The pages of the deleted text stay in the file as free space, and the size is taken after
    // this. Half a million characters leave room for the bound of 400,000 below.
    office.execute("delete from [房源跟进]");
    // Inserted out of numerical order, so a compaction that sorted the rows by their number would
    // be noticed.
    for (const QString number : {"03", "01", "02"})
        office.insert("部门信息", {{"部门编号", number}});
    // Opens the file to the group and to others, which the compaction has to undo: what remains is
    // reading and writing by the owner. Qt reports the rights of the current user beside those of
    // the owner, hence four flags for two permissions.
    QFile::setPermissions(data, QFile::permissions(data) | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther);
    const qint64 size = QFileInfo(data).size();
    logIn();

    open("N29").click("BitBtn1");

    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经压缩数据成功！")));
    EXPECT_LT(QFileInfo(data).size(), size - 400'000);
    EXPECT_EQ(QFile::permissions(data), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_THAT(office.rows("select * from [部门信息]"), ElementsAre("03|NULL", "01|NULL", "02|NULL"));
    EXPECT_THAT(dataFolder.entryList(QDir::Files), ElementsAre("pellin.cld"));
}

} // namespace velmora::test
