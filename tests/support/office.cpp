/*
 * Lays out a temporary program folder for a test and fills its database with plausible rows. The
 * members of Office reach the database through connection(), which opens the data file anew when
 * another file has taken its place. addProperty(), addCustomer() and addFollowUp() complete the
 * caller's columns with defaults before insert() stores the row. useOffscreenDesktop() serves the
 * whole process and has to run before QApplication is made, since Qt reads its variables then.
 */
#include "support/office.h"

#include "db/dataset.h"
#include "db/dates.h"
#include "os/error.h"
#include "os/files.h"
#include "os/settings.h"

#include <QDir>

#include <sys/stat.h>

namespace velmora::test {

namespace {

// Takes the date from the eight digits after the first two characters: "XX20240315001" gives
// 2024-03-15. A number without a date there yields an invalid QDate.
db::Values registration(const QString& keyColumn, const QString& number)
{
    const QDate day = QDate::fromString(number.mid(2, 8), u"yyyyMMdd");
    return {{keyColumn, number}, {"登记日期", day}, {"登记月份", db::monthText(day)}};
}

} // namespace

void useOffscreenDesktop()
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELMORA_SCREEN);
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_IM_MODULE", "none");

    // The off-screen platform warns of every window-manager request that it has no use for.
    static const QtMessageHandler standard
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
              // A Qt message handler is a plain function pointer, so the lambda can capture
              // nothing and reaches the former handler through the static variable.
              if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
                  standard(type, context, text);
          });
}

os::ProgramFolder builtProgram()
{
    return os::ProgramFolder(VELMORA_BUILD);
}

Office::Office()
{
    for (const char* name : {"data", "backup", "contract", "demo"})
        QDir().mkpath(folder().path() + '/' + name);
    // QFile creates no folders, so the copy has to come after the loop that makes them.
    writeFile(folder().dataFile(), readFile(VELMORA_DATA_FILE));
    // These variables hold for the whole process, so the Office made last decides where the home
    // folder is.
    qputenv("HOME", path("home").toUtf8());
    qputenv("XDG_DATA_HOME", path("home").toUtf8());
}

db::Connection& Office::connection()
{
    struct stat file = {};
    ::stat(QFile::encodeName(folder().dataFile()).constData(), &file);
    // The exchange stands first so that the new inode is stored even when the connection is
    // closed. If the file with inode 41 is replaced by one with inode 57, the exchange returns 41,
    // the two differ, and the new file is opened. Rewriting the file in place keeps its inode, and
    // with it the connection.
    if (std::exchange(m_connectedInode, file.st_ino) != file.st_ino || !m_connection.isOpen()) {
        m_connection.open(folder().dataFile(), os::Settings(folder().settingsFile()).DatabasePassword());
        m_connection.executeScript("pragma synchronous = off");
    }
    return m_connection;
}

void Office::execute(const QString& sql, const db::Values& parameters)
{
    connection().execute(sql, parameters);
}

QStringList Office::rows(const QString& sql)
{
    const db::Rows result = connection().query(sql);
    QStringList lines;
    for (int row = 0; row < result.size(); ++row) {
        QStringList cells;
        // Null and empty text stay apart: a row of a null and an empty text reads "NULL|".
        for (const db::Column& column : result.columns())
            cells << (column.isNull(row) ? "NULL" : column.value(row).text());
        lines << cells.join('|');
    }
    return lines;
}

int Office::count(const QString& table)
{
    return rows("select count(*) from [" + table + ']').first().toInt();
}

void Office::insert(const QString& table, const db::Values& byColumn)
{
    // The condition is false for every row, so the dataset learns the columns without loading the
    // table.
    db::Dataset rows(connection(), "select * from [" + table + "] where 0");
    rows.open();
    rows.append(byColumn);
}

void Office::dropColumn(const QString& table, const QString& column)
{
    // The qualifier is needed because the member function of the same name hides the free one.
    test::dropColumn(connection(), table, column);
}

void dropColumn(db::Connection& connection, const QString& table, const QString& column)
{
    const db::Rows rows = connection.query("select * from [" + table + ']');
    QStringList kept;
    for (const db::Column& each : rows.columns())
        kept << each.name();
    // A name that the table does not have removes nothing, and the table is then rebuilt with all
    // its columns.
    kept.removeOne(column);
    // The copy keeps the rows, but "create table as" carries over no keys, defaults or indexes.
    // The last rename frees the name "narrower" for another call.
    connection.executeScript(("create table narrower as select [" + kept.join("],[") + "] from [" + table + "];"
                              + "drop table [" + table + "]; alter table narrower rename to [" + table + ']')
                                 .toUtf8());
}

void Office::addProperty(const QString& number, db::Values differences)
{
    // Neither merge() nor insert() replaces a key that is already there, so the caller's values
    // win: with {"出租价格", 1800} given, the default 1500 is passed over. Some columns repeat others,
    // as "5/18" does the floor 5 and the height 18, and a test that changes one has to give the
    // other too.
    differences.merge(registration("房源编号", number));
    differences.insert({
        {"房产来源", "门店登记"},
        {"当前状态", "正常状态"},
        {"置业顾问", "王芳"},
        {"物业名称", "滨江花园"},
        {"物业用途", "住宅"},
        {"物业类别", "商品房"},
        {"装修程度", "精装修"},
        {"具体地址", "沿江路18号"},
        {"所处区域", "城东区"},
        {"建成年份", 2010},
        {"户型结构", "3室2厅1卫1阳"},
        {"房型", "高层"},
        {"建筑面积", 85.5},
        {"楼层/层高", "5/18"},
        {"基础设施", "燃气;宽带;"},
        {"配套设施", "空调;电梯;"},
        {"出租", true},
        {"出租价格", 1500},
        {"出租说明", "押一付三"},
        {"出售", false},
        {"出售价格(万元)", 0},
        {"出售说明", "净价"},
        {"房源信息", "南北通透"},
        {"业主姓名", "陈建国"},
        {"联系电话", "86001234"},
        {"联系手机", "13900001111"},
        {"具体位置", "3栋502"},
        {"备注说明", "晚上联系"},
        {"照片1", ""},
        {"照片2", ""},
        {"照片3", ""},
        {"照片4", ""},
        {"照片5", ""},
        {"层高", 18},
        {"楼层", 5},
        {"房间数量", 3},
        {"租售状态", "出租"},
    });
    insert("房源信息", differences);
}

void Office::addCustomer(const QString& number, db::Values differences)
{
    differences.merge(registration("客户编号", number));
    // The ranges are stored twice, as text and as two numbers: "1000-2000" goes with 1000 and
    // 2000. Nothing here derives one from the other, so differences must name both.
    differences.insert({
        {"客户来源", "门店登记"},
        {"当前状态", "正常"},
        {"置业顾问", "王芳"},
        {"物业名称", ""},
        {"物业用途", "不限"},
        {"物业类别", "不限"},
        {"装修程度", "不限"},
        {"具体地址", ""},
        {"所处区域", "不限"},
        {"房屋类型", "不限"},
        {"房间数量", "2-3"},
        {"需求面积", "60-120"},
        {"建成年份", "2000-2024"},
        {"基础设施", "燃气;"},
        {"配套设施", ""},
        {"求租", true},
        {"求租价格", "1000-2000"},
        {"求租说明", "长租"},
        {"求购", false},
        {"求购价格(万元)", "0-0"},
        {"求购说明", ""},
        {"客户信息", "近地铁"},
        {"客户姓名", "刘洋"},
        {"联系电话", "86005678"},
        {"联系手机", "13700002222"},
        {"联系地址", "解放路9号"},
        {"备注说明", "周末看房"},
        {"求租价格1", 1000},
        {"求租价格2", 2000},
        {"求购价格1", 0},
        {"求购价格2", 0},
        {"建成年份1", 2000},
        {"建成年份2", 2024},
        {"房间数量1", 2},
        {"房间数量2", 3},
        {"建筑面积1", 60},
        {"建筑面积2", 120},
        {"租购状态", "求租"},
    });
    insert("客户信息", differences);
}

void Office::addFollowUp(db::Values differences)
{
    differences.insert({
        {"房源编号", ""},
        {"客户编号", ""},
        {"跟进时间", "2024-03-15 09:00:00"},
        {"跟进人", "王芳"},
        {"跟进方式", "电话"},
        {"跟进内容", "约定周末看房"},
        {"联系方式", ""},
        {"提醒类型", "当次提醒"},
        {"提醒日期", "2024-03-15"},
        {"提醒时间", "09:00:00"},
        {"需要提醒", false},
        {"出租", true},
        {"出售", false},
    });
    insert("房源跟进", differences);
}

void Office::addCall(const QString& kind, const QString& name, const QString& time)
{
    insert("来电信息", {{"客户类型", kind},
                        {"客户姓名", name},
                        {"来电号码", "86001234"},
                        {"来电内容", "问价"},
                        {"来电时间", time},
                        {"操作员", "小李"}});
}

void Office::addEmployee(const QString& number, const QString& name, const QString& telephone)
{
    insert("员工信息", {{"员工编号", number}, {"员工姓名", name}, {"联系电话", telephone}});
}

void Office::addOperator(const QString& name, const QStringList& refused)
{
    insert("操作人员", {{"操作人员", name}, {"操作密码", "1"}});
    // Grants each function listed in the table of rights. The updates below only change rows that
    // exist, so this has to come first, and a misspelt function in `refused` takes nothing away.
    execute("insert into [工作人员操作权限] select :name,[系统功能类别],[系统功能名称],1 from [操作权限集合表]",
            {{"name", name}});
    for (const QString& function : refused) {
        execute("update [工作人员操作权限] set [操作权限]=0 where [操作人员]=:name and [系统功能名称]=:function",
                {{"name", name}, {"function", function}});
    }
}

// Only an Error becomes text. An exception of another type passes through to the caller.
std::string failureOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Error& failure) {
        return failure.what();
    }
    return "no failure";
}

QByteArray readFile(const QString& path)
{
    return os::openForReading(path)->readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // WriteOnly empties an existing file in place, so its inode stays and Office::connection()
    // does not reopen it.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw Error("cannot write " + path);
}

} // namespace velmora::test
