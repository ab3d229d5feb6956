/*
 * Checks the shipped data file and the life of a DataFile: connecting, backing up, compacting and
 * restoring. Office supplies a folder with a fresh data file, and the tests damage copies of it,
 * plant files beside it or connect a second DataFile to it. Most compare the folder or the row
 * counts before and after, so that a refused operation is shown to have changed nothing.
 * Compacting and restoring put another file in place of the data file, which is why the lock, the
 * drafts beside it and the reconnected signal are examined together.
 */
#include "db/datafile.h"
#include "os/error.h"
#include "os/settings.h"
#include "shell/passwords.h"
#include "support/office.h"
#include "support/otherprogram.h"

#include <QDir>

#include <gmock/gmock.h>

namespace velmora::test {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

namespace {

const QString password = os::Settings::defaultDatabasePassword;

/// The names, sizes and contents of the files in a folder.
QStringList filesIn(const QString& folder)
{
    // A file is listed with a hash of its contents, so one rewritten under the same name shows up
    // as well as one added or removed. A folder is listed as its name and "/", so changes inside
    // it go unnoticed.
    QStringList files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        files << file.fileName() + ' ' + (file.isFile() ? QString::number(qHash(readFile(file.filePath()))) : "/");
    return files;
}

} // namespace

TEST(ShippedDataFile, HoldsItsTablesAndTheRowsThatTheProgramReliesOnAndNoOthers)
{
    Office office;
    const auto texts = [&](const QString& sql) {
        QStringList texts;
        for (const QString& row : office.rows(sql))
            texts << row;
        return texts;
    };
    // The match is exact in both directions: a table added to the shipped file must be added here
    // too. The engine's own tables begin with sqlite and are left out.
    EXPECT_THAT(
        texts("select name from sqlite_master where type='table' and name not like 'sqlite%'"),
        UnorderedElementsAreArray({
            "操作人员",     "工作人员操作权限", "操作权限集合表", "房源信息", "客户信息", "房源跟进", "来电信息",
            "签约信息",     "签约提成",         "员工信息",       "部门信息", "合同样本", "用户信息", "临时配套设施",
            "临时签约提成", "提成汇总",         "房屋来源",       "房源状态", "物业用途", "物业类别", "装修程度",
            "所处区域",     "房屋类型",         "配套设施",       "客户状态", "跟进方式", "付款方式", "分成说明",
        }));

    const QStringList operators = texts("select [操作人员],[操作密码] from [操作人员]");
    ASSERT_THAT(operators, SizeIs(1));
    // Takes everything after the first bar, so the stored hash stays whole even if it holds a bar
    // itself.
    const QString stored = operators.first().section('|', 1);
    EXPECT_EQ(operators.first().section('|', 0, 0), "超级用户");
    EXPECT_TRUE(stored.startsWith("$argon2id$"));
    EXPECT_TRUE(PasswordMatches("8888", stored));
    EXPECT_FALSE(PasswordMatches("8889", stored));

    EXPECT_THAT(texts("select [系统功能名称] from [操作权限集合表]"),
                UnorderedElementsAreArray({
                    "房源管理", "成交管理", "房源跟进", "门店招贴", "客户管理", "签约查询", "客户跟进",
                    "来电记录", "房源查询", "客源查询", "提醒管理", "提成明细", "综合统计", "提成汇总",
                    "参数设置", "公司信息", "合同样本", "员工管理", "操作权限", "数据备份", "数据恢复",
                    "数据压缩", "数据清理", "新增房源", "新增客户", "打印房源", "跟进查询", "保密信息",
                }));
    EXPECT_THAT(texts("select count(*) from [用户信息] where [公司名称]<>''"), ElementsAre("1"));
    EXPECT_THAT(texts("select count(*) from [用户信息]"), ElementsAre("1"));

    for (const char* list : {"房屋来源", "房源状态", "物业用途", "物业类别", "装修程度", "所处区域", "房屋类型",
                             "配套设施", "客户状态", "跟进方式", "付款方式", "分成说明"}) {
        SCOPED_TRACE(list);
        const QStringList names = texts(QString("select [名称] from [%1] order by [编号]").arg(list));
        EXPECT_THAT(names, SizeIs(testing::Ge(3)));
        // Facilities are stored in one text with a semicolon after the name, as in "有线;", so a
        // listed name cannot contain one. Spaces at the ends would make two names differ that look
        // the same.
        for (const QString& name : names)
            EXPECT_TRUE(!name.isEmpty() && name.trimmed() == name && !name.contains(';')) << name.toStdString();
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }
    // Order counts here, as the names come sorted by 编号. 房源状态 must hold exactly these three in
    // this order, whereas 客户状态 may hold others, provided that its first is neither 已签约 nor 已失效.
    const auto names = [&](const QString& list) { return texts("select [名称] from [" + list + "] order by [编号]"); };
    EXPECT_THAT(names("房源状态"), ElementsAre("正常状态", "已经成交", "已经失效"));
    EXPECT_THAT(names("客户状态"), AllOf(Contains("已签约"), Contains("已失效")));
    EXPECT_NE(names("客户状态").first(), "已签约");
    EXPECT_NE(names("客户状态").first(), "已失效");
    EXPECT_THAT(names("跟进方式"), Contains("电话"));
    EXPECT_EQ(names("分成说明").first(), "开发分成");

    // These thirteen tables, the twelve lists above and 操作人员, 操作权限集合表 and 用户信息 make up all 28
    // tables, so the rows of every table are accounted for.
    for (const char* table :
         {"工作人员操作权限", "房源信息", "客户信息", "房源跟进", "来电信息", "签约信息", "签约提成", "员工信息",
          "部门信息", "合同样本", "临时配套设施", "临时签约提成", "提成汇总"})
        EXPECT_EQ(office.count(table), 0) << table;
    EXPECT_TRUE(office.connection().isIntact());
}

TEST(ConnectDataFile, RefusesAMissingDamagedOrForeignFileByNameAndWritesNothing)
{
    Office office;
    const QString data = office.folder().dataFile();
    const QByteArray good = readFile(data);
    const auto fileWith = [&](const QString& name, const QByteArray& bytes) {
        writeFile(office.path(name), bytes);
        return office.path(name);
    };
    // The connection ends with the lambda, so the file is closed before a case tries to open it.
    // An empty key gives a plain file without encryption.
    const auto foreign = [&](const QString& name, const QString& key, const QByteArray& script) {
        db::Connection other;
        other.create(office.path(name), key);
        other.executeScript(script);
        return office.path(name);
    };
    QDir().mkpath(office.path("folder.cld"));
    // An empty reason matches whatever message comes, so those cases check just that the path is
    // named and nothing is written. The three shortened files differ in kind: half is gone, the
    // last page is incomplete, or exactly one page of 4096 bytes is missing and the length still
    // looks regular. The last case has the right key but a single table.
    const std::tuple<QString, QString, const char*> cases[]{
        {office.path("missing.cld"), password, "不存在"},
        {office.path("missing/pellin.cld"), password, "不存在"},
        {office.path("folder.cld"), password, ""},
        {fileWith("empty.cld", {}), password, "不是本系统的数据文件"},
        {fileWith("garbage.cld", QByteArray(8192, '\x5a')), password, "不是本系统的数据文件"},
        {fileWith("text.cld", "create table [操作人员] (a);\n"), password, "不是本系统的数据文件"},
        {fileWith("cut.cld", good.first(good.size() / 2)), password, "已损坏"},
        {fileWith("ragged.cld", good.chopped(100)), password, "已损坏"},
        {fileWith("last page.cld", good.chopped(4096)), password, "已损坏"},
        {fileWith("scratched.cld", QByteArray(good).replace(100, 8, "xxxxxxxx")), password, ""},
        {fileWith("good.cld", good), "mq35pd29xkfb", "密码不正确"},
        {foreign("plain.cld", "", "create table [操作人员] (a)"), password, "不是本系统的数据文件"},
        {foreign("other tables.cld", password, "create table [操作人员] (a)"), password, "缺少数据表"},
    };
    for (const auto& [path, key, reason] : cases) {
        SCOPED_TRACE(path.toStdString());
        // Taken after all the files of the cases have been made and before the attempt. A
        // missing.cld created by opening it, or a journal left behind, would therefore show up as
        // a difference.
        const QStringList before = filesIn(office.path(""));
        db::Connection connection;
        db::DataFile file(connection, path, key);
        EXPECT_THAT(failureOf([&] { file.ConnectDataFile(); }),
                    AllOf(HasSubstr(("无法打开数据文件 " + path).toStdString()), HasSubstr(reason)));
        EXPECT_FALSE(file.isConnected());
        EXPECT_EQ(filesIn(office.path("")), before);
    }
}

TEST(ConnectDataFile, HoldsALockUnderWhichTheFileIsNotReplaced)
{
    Office office;
    office.addProperty("FC202403150001");
    const QString data = office.folder().dataFile();
    const QString backup = office.path("pellin.clb");
    db::Connection first;
    db::Connection second;
    db::DataFile running(first, data, password);
    db::DataFile other(second, data, password);
    running.ConnectDataFile();
    running.backUpTo(backup);
    // From here the backup holds one property and the data file none. The count in the loop below
    // would turn to 1 if a restore went through despite the lock.
    first.execute("delete from [房源信息]");
    other.ConnectDataFile();
    // A second connection shares the file and may still back it up; it is replacing the file that
    // needs sole use.
    other.backUpTo(office.path("second.clb"));

    const QStringList before = filesIn(office.folder().path() + "/data");
    int reconnections = 0;
    QObject::connect(&running, &db::DataFile::reconnected, [&] { ++reconnections; });
    for (const auto& replace : std::initializer_list<std::function<void()>>{
             [&] { running.restoreFrom(backup); },
             [&] { running.compact(); },
         }) {
        // The refusal must leave the first connection working on the old file. The query below
        // runs through that same connection, so it would fail if the connection had been closed
        // and not opened again.
        EXPECT_THAT(failureOf(replace), HasSubstr("其它程序也打开了此数据库"));
        EXPECT_EQ(filesIn(office.folder().path() + "/data"), before);
        EXPECT_TRUE(running.isConnected());
        EXPECT_EQ(first.query("select count(*) from [房源信息]")[0].whole("count(*)"), 0);
    }
    // The signal announces a replaced file, so listeners must not hear it after a refusal.
    EXPECT_EQ(reconnections, 0);

    // The same restore now succeeds, which shows that the other copy was the sole obstacle. One
    // signal follows, and the property is back.
    other.disconnect();
    running.restoreFrom(backup);
    EXPECT_EQ(reconnections, 1);
    EXPECT_EQ(first.query("select count(*) from [房源信息]")[0].whole("count(*)"), 1);
    EXPECT_THAT(QDir(office.folder().path() + "/data").entryList(QDir::Files), ElementsAre("pellin.cld"));
}

TEST(ConnectDataFile, ClearsWhatAKilledCompactionOrRestoreLeftOnlyWhileNoOtherCopyRuns)
{
    Office office;
    const QString data = office.folder().dataFile();
    const QDir folder = QFileInfo(data).dir();
    const QStringList leftOvers{"pellin1.cld", "pellin1.cld-journal", "pellin.cld.tmp", "pellin.cld.tmp-journal"};
    // The last two names resemble drafts but are none, and must survive the clearing.
    const QStringList officesOwn{"pellin.cld", "pellin2.cld", "pellin.cld.tmp.old"};
    // mid(1) skips pellin.cld itself, which has to stay a real data file for the connections
    // below.
    for (const QString& name : leftOvers + officesOwn.mid(1))
        writeFile(folder.filePath(name), "half written");
    db::Connection first;
    db::Connection second;
    db::DataFile running(first, data, password);
    db::DataFile starting(second, data, password);

    running.ConnectDataFile();
    EXPECT_THAT(folder.entryList(QDir::Files), UnorderedElementsAreArray(officesOwn));

    // Written while the first copy is connected, these could be the drafts of a compaction that it
    // is running. The second copy must therefore leave them alone when it connects.
    for (const QString& name : leftOvers)
        writeFile(folder.filePath(name), "another copy's draft");
    starting.ConnectDataFile();
    EXPECT_THAT(folder.entryList(QDir::Files), UnorderedElementsAreArray(officesOwn + leftOvers));
    // Both have to let go first. Whoever connects next is alone, so the drafts can belong to
    // nobody and are cleared.
    running.disconnect();
    starting.disconnect();
    starting.ConnectDataFile();
    EXPECT_THAT(folder.entryList(QDir::Files), UnorderedElementsAreArray(officesOwn));
}

TEST(ReadingBack, FindsAScratchedPageOfAnyTableOrIndex)
{
    Office office;
    // Enough rows to spread the table and its indexes over many pages.
    for (int number = 1; number <= 300; ++number)
        office.addProperty(QString("FC20240315%1").arg(number, 4, 10, QChar('0')));
    const QString data = office.folder().dataFile();
    const auto pageOf = [&](const QString& tree) {
        return office.rows("select [rootpage] from sqlite_master where [name]='" + tree + "'").first().toInt();
    };
    // Page 0 stands for an undamaged copy, which must read back, or the failures of the others
    // would prove nothing. The root pages are looked up here, while the connection is still open.
    const std::pair<QString, int> cases[]{
        {"as it is", 0},
        {"a table", pageOf("房源信息")},
        {"an index", pageOf("房源信息_登记日期")},
        {"the schema", 1},
        {"the last page", int(QFileInfo(data).size() / 4096)},
    };
    const QByteArray whole = readFile(data);
    office.connection().close();
    for (const auto& [what, page] : cases) {
        SCOPED_TRACE(what.toStdString());
        const QString copy = office.path("scratched.cld");
        QFile::remove(copy);
        // Pages count from 1, so page 3 is scratched from byte 2 * 4096 + 2000 = 10192. Eight
        // bytes are overwritten and the length stays the same.
        writeFile(copy, page == 0 ? whole : QByteArray(whole).replace((page - 1) * 4096 + 2000, 8, "xxxxxxxx"));
        // Damage may already stop the opening or be found by the reading; both count as not read.
        // The connection ends with the lambda, so the copy is closed before the next round removes
        // it.
        const bool read = [&] {
            try {
                db::Connection connection;
                connection.open(copy, password);
                return connection.readsEveryTreeBack(password);
            } catch (const Error&) {
                return false;
            }
        }();
        EXPECT_EQ(read, page == 0);
    }
}

/// A running copy of the program, connected to its data file, with a backup of it beside.
class ReplacingTheDataFile : public testing::Test {
protected:
    ReplacingTheDataFile()
    {
        running.ConnectDataFile();
        running.backUpTo(backup);
    }

    // The order matters: data and backup are taken from office, and running is built on connection
    // and data. Destruction goes the other way, so running ends before the connection it uses.
    Office office;
    const QString data = office.folder().dataFile();
    const QString backup = office.path("pellin.clb");
    db::Connection connection;
    db::DataFile running{connection, data, password};
};

TEST_F(ReplacingTheDataFile, KeepsEveryOtherProgramOutFromTheCopyUntilTheRename)
{
    std::vector<std::string> answers;
    // The copy is read through the engine's handle: had the program read it through one of its own, closing that would
    // have dropped the engine's lock on the file too.
    const db::DataFile::Progress whileChecking = [&](const QString& step, qint64, qint64) {
        // A checking step may report its progress many times. The limit keeps the total at the two
        // answers expected below.
        if (step.contains("检查") && answers.size() < 2)
            answers.push_back(OtherProgram::triesToHold(data, OtherProgram::Holds::Nothing).toStdString());
    };
    running.compact(whileChecking);
    running.restoreFrom(backup, whileChecking);
    EXPECT_THAT(answers, ElementsAre(HasSubstr("其它程序使用"), HasSubstr("其它程序使用")));
}

TEST_F(ReplacingTheDataFile, LeavesAProgramThatHoldsNoTransactionToFailAtItsNextWrite)
{

    for (const auto& replace : std::initializer_list<std::function<void()>>{
             [&] { running.compact(); },
             [&] { running.restoreFrom(backup); },
         }) {
        // Made anew in each round, because letGo ends the hold of the one before.
        OtherProgram idle(data, OtherProgram::Holds::Nothing);
        replace();
        // Its handle leads to the file that was replaced, and a journal beside the new one would ruin it.
        EXPECT_THAT(idle.letGo().toStdString(), HasSubstr("数据文件不可写入"));
        // The idle program's write must not have reached the new file, and no journal may lie
        // beside it.
        EXPECT_EQ(office.count("部门信息"), 0);
        EXPECT_THAT(QDir(office.folder().path() + "/data").entryList(QDir::Files), ElementsAre("pellin.cld"));
    }
}

} // namespace velmora::test
