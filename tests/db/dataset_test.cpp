/*
 * Checks Dataset, a list model over the rows of a statement, and then the statements of the data
 * module. Edits go through the current row, and most tests compare two views of the result: what
 * the list holds and what a separate query finds in the table. The cases cover typing by column,
 * filters, rows that look alike, large results and transactions that fail. The last test opens the
 * module's datasets on a shipped file and closes them through their connection.
 */
#include "db/dataset.h"
#include "os/error.h"
#include "os/settings.h"
#include "shell/velmoraDM.h"
#include "support/office.h"

#include <QAbstractItemModelTester>

#include <gmock/gmock.h>

namespace velmora::test {

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const QString facilities = "select * from [临时配套设施]";

QStringList cellsOf(const db::Dataset& list)
{
    QStringList rows;
    for (const db::Record& record : list.rows())
        rows << record.text("选中") + '|' + record.text("设施名称");
    return rows;
}

/// Every table of the data file, row by row.
QStringList everything(Office& office)
{
    // Ordered by table name, so that two calls can be compared directly. It shows a change in
    // whichever table it happened.
    QStringList rows;
    for (const QString& table :
         office.connection().query("select name from sqlite_master where type='table' order by name").texts("name"))
        rows << table + ':' + office.rows("select * from [" + table + ']').join(';');
    return rows;
}

} // namespace

// Starts each test with an open list of three rows, two of them exactly alike. The model tester
// watches the list throughout and aborts at the first inconsistent signal or index, so the tests
// also check what a view would be told.
class Datasets : public testing::Test {
protected:
    Datasets()
    {
        for (const auto& [ticked, name] : {std::pair{0, "床"}, {0, "床"}, {1, "空调"}})
            office.insert("临时配套设施", {{"选中", ticked}, {"设施名称", name}});
        list.open();
    }

    // Reads the table without the dataset, to tell what was stored from what the list merely
    // shows.
    QStringList stored() { return office.rows("select [选中],[设施名称] from [临时配套设施]"); }

    Office office;
    db::Connection& connection = office.connection();
    // Declared after the office, whose connection it uses, and before the tester, which watches
    // it. Members are destroyed in reverse, so the tester goes first.
    db::Dataset list{connection, facilities};
    QAbstractItemModelTester modelTester{&list, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(Datasets, BindNamedParametersAndTypeEachColumnAsItsTableDeclaresIt)
{
    office.addProperty("FC202403150001", {{"物业名称", QString()}, {"具体地址", db::Value()}});
    office.addProperty("FC202403150002");
    office.addFollowUp({{"房源编号", "FC202403150001"}});
    db::Dataset property(connection, "select * from [房源信息] where [房源编号]=:fybh");

    // A value for a parameter that the statement does not have is ignored. One that it has but is
    // not given is an error, as the end of this test shows.
    property.open({{"fybh", "FC202403150001"}, {"unused", 1}});
    ASSERT_EQ(property.rowCount(), 1);
    const db::Record record = *property.current();
    EXPECT_EQ(record.date("登记日期"), QDate(2024, 3, 15));
    EXPECT_EQ(record.whole("建成年份"), 2010);
    EXPECT_EQ(record.number("建筑面积"), 85.5);
    EXPECT_TRUE(record.flag("出租"));
    EXPECT_FALSE(record.flag("出售"));
    EXPECT_FALSE(record.isNull("物业名称")); // A null QString is stored as empty text.
    EXPECT_TRUE(record.isNull("具体地址"));
    // Empty text is not null, yet it is no number either: reading it as one throws instead of
    // giving 0.
    EXPECT_THAT(failureOf([&] { record.number("物业名称"); }), HasSubstr("不是数值"));

    const auto typeOf = [](const db::Dataset& dataset, const QString& column) {
        return dataset.columns()[db::positionOf(dataset.columns(), column)].type();
    };
    EXPECT_EQ(typeOf(property, "房源编号"), db::Type::Text);
    EXPECT_EQ(typeOf(property, "登记日期"), db::Type::Date);
    EXPECT_EQ(typeOf(property, "建成年份"), db::Type::Whole);
    EXPECT_EQ(typeOf(property, "建筑面积"), db::Type::Number);
    EXPECT_EQ(typeOf(property, "出租"), db::Type::Flag);
    const QModelIndex rented = property.index(0, db::positionOf(property.columns(), "出租"));
    EXPECT_EQ(property.data(rented, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(property.headerData(1, Qt::Horizontal).toString(), "登记日期");

    // A renamed column keeps the type of the column behind it, so 提醒对象 is text like 跟进人. A
    // computed one such as count(*) has no declaration and becomes a number. Grouped rows do not
    // lead back to single stored rows, which is why appending is refused.
    db::Dataset followUps(connection, "select [跟进时间],[跟进人] as [提醒对象],count(*) as [数量] from [房源跟进]"
                                      " where [房源编号]=:fybh group by [跟进时间]");
    followUps.open({{"fybh", "FC202403150001"}});
    EXPECT_EQ(typeOf(followUps, "跟进时间"), db::Type::Moment);
    EXPECT_EQ(typeOf(followUps, "提醒对象"), db::Type::Text);
    EXPECT_EQ(typeOf(followUps, "数量"), db::Type::Number);
    EXPECT_THAT(failureOf([&] { followUps.append({{"跟进人", "王芳"}}); }), HasSubstr("不能修改"));

    // A result without rows still leaves the dataset open, just with no current record.
    property.open({{"fybh", "FC209912310001"}});
    EXPECT_TRUE(property.isOpen());
    EXPECT_EQ(property.current(), std::nullopt);
    // The failed opening also closes what was open before, so no rows of an earlier query remain
    // to be mistaken for the new ones.
    EXPECT_THAT(failureOf([&] { property.open(); }), HasSubstr("参数“fybh”没有值"));
    EXPECT_FALSE(property.isOpen());
}

TEST_F(Datasets, StandOnTheFirstRowThatTheirFilterListsWhileItIsSwitchedOn)
{
    list.setCurrentRow(2);
    EXPECT_EQ(list.current()->text("设施名称"), "空调");
    // Rows count from 0, so 3 is past the end and the current row stays where it was.
    list.setCurrentRow(3);
    EXPECT_EQ(list.currentRow(), 2);

    list.setFilter(db::equals("设施名称", "床"));
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_THAT(cellsOf(list), ElementsAre("0|床", "0|床"));
    // Reopening keeps the filter but not the position, which goes back to the first listed row.
    list.setCurrentRow(1);
    list.reopen();
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_THAT(cellsOf(list), ElementsAre("0|床", "0|床"));

    list.close();
    // A filter may be set while the list is closed. It shows no rows until the opening, which then
    // applies it.
    list.setFilter(db::isSet("选中"));
    EXPECT_EQ(list.rowCount(), 0);
    list.open();
    EXPECT_THAT(cellsOf(list), ElementsAre("1|空调"));

    // With nothing listed the current row is -1, and deleting throws instead of taking a hidden
    // row.
    list.setFilter(db::equals("设施名称", "冰箱"));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_EQ(list.current(), std::nullopt);
    EXPECT_THAT(failureOf([&] { list.deleteCurrent(); }), HasSubstr("没有当前记录"));

    list.clearFilter();
    EXPECT_FALSE(list.isFiltered());
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.currentRow(), 0);
}

TEST_F(Datasets, ChangeExactlyOneStoredRowAlsoWhereTwoAreAlike)
{
    // Row 1 has the same cells as row 0. An update that looked for the old values alone would
    // change both.
    list.setCurrentRow(1);
    list.post({{"选中", true}});
    EXPECT_THAT(stored(), ElementsAre("0|床", "1|床", "1|空调"));
    EXPECT_THAT(cellsOf(list), ElementsAre("0|床", "1|床", "1|空调"));

    // Makes the last row equal to the one before it, so that the deletion too has to choose
    // between two alike. The current row stays at 1, where the next row has moved up.
    list.setCurrentRow(2);
    list.post({{"设施名称", "床"}});
    list.setCurrentRow(1);
    list.deleteCurrent();
    EXPECT_THAT(stored(), ElementsAre("0|床", "1|床"));
    EXPECT_THAT(cellsOf(list), ElementsAre("0|床", "1|床"));
    EXPECT_EQ(list.currentRow(), 1);

    list.append({{"选中", false}, {"设施名称", "冰箱"}});
    EXPECT_THAT(stored(), ElementsAre("0|床", "1|床", "0|冰箱"));
    EXPECT_EQ(list.current()->text("设施名称"), "冰箱");

    // A row that another program has changed meanwhile is not overwritten.
    office.execute("update [临时配套设施] set [选中]=1 where [设施名称]='冰箱'");
    EXPECT_THAT(failureOf([&] { list.post({{"设施名称", "洗衣机"}}); }), HasSubstr("已被其他用户删除"));
    EXPECT_THAT(stored(), ElementsAre("0|床", "1|床", "1|冰箱"));
    // The refused edit is not shown in the list. Nor is the other program's change, which appears
    // once the list is opened again.
    EXPECT_THAT(cellsOf(list), ElementsAre("0|床", "1|床", "0|冰箱"));
}

/// Rows that another program wrote through the engine: texts of every length, nulls among numbers and texts, and more
/// rows than a list first makes room for.
TEST_F(Datasets, HoldEveryCellOfRowsThatAnotherProgramWroteThroughChanges)
{
    // Must agree with the 3000 in the statement below, which numbers its rows from 1 to 3000.
    constexpr int count = 3000;
    const QString estate(300, QChar(u'房'));
    office.execute("with recursive n(i) as (select 1 union all select i+1 from n where i<3000)"
                   " insert into [房源信息] ([房源编号],[建成年份],[建筑面积],[出租],[物业名称],[具体地址])"
                   " select printf('FC%05d',i), case when i%7=0 then null else 1980+i%40 end,"
                   " case when i%5=0 then null else i*0.5 end, i%2,"
                   " case when i%11=0 then null else substr(:estate,1,i%300)||i end, '' from n",
                   {{"estate", estate}});
    // Nulls are written out as "null" to tell them from empty text, which a plain reading would
    // not show.
    const auto cellsOf = [](const db::Rows& rows) {
        QStringList cells;
        for (const db::Record& record : rows) {
            QStringList row{record.text("房源编号")};
            for (const QString column : {"建成年份", "建筑面积", "物业名称"})
                row << (record.isNull(column) ? "null" : record.text(column));
            cells << row.join('|') + '|' + QString::number(record.flag("出租")) + '|'
                         + (record.isNull("具体地址") ? "null" : "''");
        }
        return cells;
    };
    // Worked out apart from the statement by the same rules. Row 12 gives year 1980 + 12 = 1992,
    // area 6, twelve characters and "12", and is not let. Row 35 has neither year nor area, as 35
    // divides by 7 and by 5.
    QStringList expected;
    for (int i = 1; i <= count; ++i) {
        expected << QString("FC%1|%2|%3|%4|%5|''")
                        .arg(i, 5, 10, QChar('0'))
                        .arg(i % 7 == 0 ? "null" : QString::number(1980 + i % 40))
                        .arg(i % 5 == 0 ? "null" : db::numberText(i * 0.5))
                        .arg(i % 11 == 0 ? "null" : estate.left(i % 300) + QString::number(i))
                        .arg(i % 2);
    }

    db::Dataset properties(connection, "select [房源编号],[建成年份],[建筑面积],[出租],[物业名称],[具体地址]"
                                       " from [房源信息] order by [房源编号]");
    properties.open();
    EXPECT_EQ(cellsOf(properties.rows()), expected);
    // Holds on to the rows as first read. The edits below must not reach into them, as the last
    // checks on it show.
    const db::Rows before = properties.rows();

    // Row 999 is FC01000. Removing it shifts the rows after it and leaves row 11, which is
    // FC00012, in place.
    properties.setCurrentRow(999);
    properties.deleteCurrent();
    expected.removeAt(999);
    properties.setCurrentRow(11);
    // The new name has 600 characters, longer than any that the statement wrote, and the area
    // turns from a number into null.
    properties.post({{"物业名称", estate + estate}, {"建筑面积", db::Value()}});
    expected[11] = "FC00012|1992|null|" + estate + estate + "|0|''";
    properties.append({{"房源编号", "FC09999"}, {"物业名称", db::Value()}, {"具体地址", ""}});
    expected << "FC09999|null|null|null|0|''";
    EXPECT_EQ(cellsOf(properties.rows()), expected);
    EXPECT_EQ(before.size(), count);
    EXPECT_EQ(cellsOf(before).at(11), "FC00012|1992|6|" + estate.left(12) + "12|0|''");

    properties.setFilter(db::Filter::fromText("[建筑面积] is null and [物业名称] is null"));
    // Area and name are both null where the number divides by 5 and 11: 3000 / 55 gives 54 rows.
    // The deleted 1000 is none of them, FC00012 has a name, and the appended row adds one, which
    // makes 55.
    EXPECT_EQ(properties.rowCount(), count / 55 + 1);
}

TEST_F(Datasets, GoBackWithTheTransactionThatFails)
{
    const QStringList before = everything(office);
    list.setFilter(db::equals("设施名称", "床"));
    list.setCurrentRow(1);

    // The edits all succeed before last() fails, so there is something to take back in both the
    // table and the list. Each of the four calls needs the state that the one before restored: a
    // property left over would already break the insertion here.
    const auto failing = [&](const std::function<void()>& last) {
        return failureOf([&] {
            connection.transaction([&] {
                list.post({{"设施名称", "沙发"}});
                list.append({{"选中", true}, {"设施名称", "电视"}});
                list.setCurrentRow(0);
                list.deleteCurrent();
                office.addProperty("FC202403150001");
                last();
            });
        });
    };
    // The property was inserted a moment before in the same transaction, so a second one violates
    // the key.
    const auto duplicateKey = [&] { office.addProperty("FC202403150001"); };
    EXPECT_EQ(failing([] { throw Error("取消"); }), "取消");
    EXPECT_THAT(failing(duplicateKey), HasSubstr("UNIQUE"));
    EXPECT_THAT(failing([&] { office.execute("update [房源信息] set [无此字段]=1"); }), HasSubstr("无此字段"));
    EXPECT_THAT(failing([&] { office.execute("delete from [房源信息]; delete from [临时配套设施]"); }),
                HasSubstr("一次只能执行一条语句"));

    EXPECT_EQ(everything(office), before);
    EXPECT_THAT(cellsOf(list), ElementsAre("0|床", "0|床"));
    EXPECT_EQ(list.currentRow(), 1);
    // The restored list must also lead to the right stored rows, not merely look right. Deleting
    // row 1 leaves one 床 and the 空调.
    list.deleteCurrent();
    EXPECT_THAT(stored(), ElementsAre("0|床", "1|空调"));
}

/// The data module's statements as they stand, each with every parameter that any of them takes.
TEST(DataModule, RunsEveryStatementOnTheShippedFileAndClosesAllWithTheConnection)
{
    using List = db::Dataset TvelmoraDMForm::*;
    using DM = TvelmoraDMForm;
    const List datasets[]{
        &DM::ADOQ_change,     &DM::ADODS_list,   &DM::ADOQ_fybhxx,   &DM::ADOQ_khbhxx,    &DM::ADOQ_findgzqx,
        &DM::ADOQ_findsamery, &DM::ADODS_gzqx,   &DM::ADODS_gzry,    &DM::ADOQ_czqx,      &DM::ADODS_fwly,
        &DM::ADODS_fyzt,      &DM::ADODS_wyyt,   &DM::ADODS_wylb,    &DM::ADODS_zxcd,     &DM::ADODS_scqy,
        &DM::ADODS_fwlx,      &DM::ADODS_ptss,   &DM::ADODS_khzt,    &DM::ADODS_gjfs,     &DM::ADODS_fkfs,
        &DM::ADODS_fcsm,      &DM::ADODS_zygw,   &DM::ADODS_tmpptss, &DM::ADODS_mainfyxx, &DM::ADODS_mainfypp,
        &DM::ADODS_fyxx,      &DM::ADODS_fypp,   &DM::ADODS_fygjgl,  &DM::ADODS_cjgl,     &DM::ADODS_khxx,
        &DM::ADODS_khpp,      &DM::ADODS_khgjgl, &DM::ADOQ_fygj,     &DM::ADOQ_fygjcx,    &DM::ADOQ_mdzt,
        &DM::ADOQ_fycx,       &DM::ADOQ_khgj,    &DM::ADOQ_khgjcx,   &DM::ADOQ_ldxx,      &DM::ADOQ_khcx,
        &DM::ADODS_xzkh,      &DM::ADOQ_qycx,    &DM::ADODS_tmpqytc, &DM::ADOQ_qytcxx,    &DM::ADOQ_qyfybhxx,
        &DM::ADOQ_txgl,       &DM::ADOQ_tcmx,    &DM::ADODS_tchz,    &DM::ADOQ_tchzxx,    &DM::ADOQ_tchzmx,
        &DM::ADODS_ygxx,      &DM::ADOQ_ygbhxx,  &DM::ADODS_bmxx,    &DM::ADODS_htyb,     &DM::ADOQ_fwlytj,
        &DM::ADOQ_fyzttj,     &DM::ADOQ_wyyttj,  &DM::ADOQ_wylbtj,   &DM::ADOQ_scqytj,    &DM::ADOQ_czcstj,
        &DM::ADOQ_khlytj,     &DM::ADOQ_khzttj,  &DM::ADOQ_xqyttj,   &DM::ADOQ_xqlbtj,    &DM::ADOQ_xqqytj,
        &DM::ADOQ_qzqgtj,     &DM::ADOQ_fysltj,  &DM::ADOQ_kysltj,   &DM::ADOQ_cjsltj,    &DM::ADOQ_rzfytj,
        &DM::ADOQ_yzfytj,     &DM::ADOQ_rzkytj,  &DM::ADOQ_yzkytj,   &DM::ADOQ_ryyetj,    &DM::ADOQ_yyyetj,
    };
    // Stops the build if an entry is dropped or added without adjusting the count, and with it the
    // expectations below.
    static_assert(std::size(datasets) == 75);
    // The full set goes to every statement. This works because surplus values are ignored, while a
    // parameter missing here would make the opening throw. time2 ends with the last second of the
    // day, so that entries made during that day are included.
    const db::Values parameters{
        {"fybh", "FC202403150001"},
        {"khbh", "KH202403150001"},
        {"czry", "超级用户"},
        {"gnmc", "房源管理"},
        {"ygbh", "王芳"},
        {"time1", "2024-03-01"},
        {"time2", "2024-03-31 23:59:59"},
    };
    Office office;
    office.addProperty("FC202403150001");
    office.addCustomer("KH202403150001");
    office.addFollowUp({{"房源编号", "FC202403150001"}, {"需要提醒", true}});
    DM dm;
    dm.mainADOC.open(office.folder().dataFile(), os::Settings::defaultDatabasePassword);

    int setByTheirWindow = 0;
    for (const List member : datasets) {
        db::Dataset& dataset = dm.*member;
        // Eleven datasets have no statement yet and cannot be opened here. They are counted, so
        // that one losing its statement does not slip through as skipped; the other 64 must open.
        if (dataset.statement().isEmpty()) {
            ++setByTheirWindow;
            continue;
        }
        SCOPED_TRACE(dataset.statement().toStdString());
        EXPECT_NO_THROW(dataset.open(parameters));
        EXPECT_TRUE(dataset.isOpen());
    }
    EXPECT_EQ(setByTheirWindow, 11);
    EXPECT_EQ(dm.ADOQ_fybhxx.rowCount(), 1);
    EXPECT_EQ(dm.ADODS_fyzt.rowCount(), 3);
    EXPECT_EQ(dm.ADODS_gzry.rowCount(), 0);
    // The follow-up was stored with 需要提醒 set and is the one row found.
    EXPECT_EQ(dm.ADOQ_txgl.rowCount(), 1);

    dm.mainADOC.close();
    // Closing the connection must close and empty its datasets, so that none goes on showing rows
    // of a file that is no longer open.
    for (const List member : datasets) {
        EXPECT_FALSE((dm.*member).isOpen());
        EXPECT_EQ((dm.*member).rowCount(), 0);
    }
    EXPECT_THAT(failureOf([&] { dm.ADODS_fyzt.reopen(); }), HasSubstr("数据文件没有打开"));
}

} // namespace velmora::test
