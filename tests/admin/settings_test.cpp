/*
 * Works the settings, contract template and about windows as a user would and checks what reaches
 * the screen and the database. A test prepares tables through `office`, logs in, drives controls
 * by their names and then compares messages, grids and stored rows. Messages are used up as they
 * are read, so a comparison covers just what has appeared since the one before it. Window handles
 * outlive closing: one taken earlier serves again when the same window is reopened. Several tests
 * rely on a shared list of fixed values, which the program must refuse to rename, delete or
 * duplicate as long as the table holds them once.
 */
#include "support/program.h"

namespace velmora::test {

// Two tests run through `fixed` and take `storedLists()` before and after, so that a refusal which
// still changed a row would be noticed.
class BasicSettings : public ProgramTest {
protected:
    /// The values that the program writes or tests, each with its list.
    const QList<std::pair<QString, QString>> fixed{
        {"房源状态", "正常状态"}, {"房源状态", "已经成交"}, {"房源状态", "已经失效"}, {"客户状态", "已签约"},
        {"客户状态", "已失效"},   {"跟进方式", "电话"},     {"分成说明", "开发分成"},
    };

    /// The rows of the lists that hold them.
    QStringList storedLists()
    {
        QStringList rows;
        // These are the tables that `fixed` names. A table added there but not here would stay
        // outside the before-and-after comparison. Whole rows are read, so a changed number counts
        // as well as a changed name.
        for (const QString table : {"房源状态", "客户状态", "跟进方式", "分成说明"})
            rows << office.rows("select * from [" + table + ']');
        return rows;
    }
};

TEST_F(BasicSettings, TheCompanyIsStoredTrimmedAndShownAtOnce)
{
    const Window desktop = logIn();
    const Window editor = open("ToolButton7");
    // Blanks alone count as an empty name, so the check has to look at the trimmed text.
    editor.type("Edit1", "  ");
    editor.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("公司名称不能为空！")));
    editor.click("BitBtn2");

    // The refused blanks are not kept: reopened by the other command, the window shows the stored
    // name again.
    EXPECT_EQ(open("N23").text("Edit1"), "房产中介公司");
    editor.fill({{"Edit1", " 安居房产 "}, {"Edit2", "86001234"}, {"Edit3", "a@example.com"}, {"Edit5", " 沿江路1号"}});
    editor.click("BitBtn1");

    // The untouched fourth field stays empty between the two bars, and the blanks before the name
    // and the address are gone.
    EXPECT_THAT(office.rows("select * from [用户信息]"), ElementsAre("安居房产|86001234|a@example.com||沿江路1号"));
    EXPECT_EQ(desktop.caption(), "澄川房产中介管理系统6.0版     用户名称：安居房产");
    EXPECT_EQ(desktop.text("StatusPanel2"), " 本软件使用单位：安居房产");

    // The trigger makes SQLite abort the next update of this table, which stands in for a failing
    // database. The editor must then stay open with its input, and the status panel must keep the
    // old name, because the new one was not stored.
    office.execute("create trigger jam before update on [用户信息] begin select raise(abort, 'jammed'); end");
    open("N23").type("Edit1", "乐家房产");
    editor.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("数据库操作失败：jammed")));
    EXPECT_TRUE(editor.isOpen());
    EXPECT_EQ(desktop.text("StatusPanel2"), " 本软件使用单位：安居房产");
}

TEST_F(BasicSettings, EachNodeOfTheTreeEditsItsOwnLookupTable)
{
    logIn();
    const Window lists = open("N22");
    for (const QString table : {"房屋来源", "房源状态", "物业用途", "物业类别", "装修程度", "所处区域", "房屋类型",
                                "配套设施", "客户状态", "跟进方式", "付款方式", "分成说明"}) {
        // The expected list is read before the change: the present names in their order, with the
        // trimmed new one at the end.
        const QString names = "select [名称] from [" + table + ']';
        const QStringList expected = office.rows(names) << "新值";
        lists.choose("TreeView1", table);
        // Moving on to 参数信息 must not change the target. The editor opened next still bears the
        // name of the table chosen before, and the value is stored there.
        lists.choose("TreeView1", "参数信息");
        lists.click("BitBtn1");
        EXPECT_EQ(front().text("GroupBox1"), table);
        front().type("Edit1", " 新值 ");
        front().click("BitBtn1");
        EXPECT_EQ(office.rows(names), expected);
        EXPECT_EQ(lists.rows("DBGrid1"), expected);
    }
    // The last table shown was 分成说明. Opened anew, the window does not return to it but starts with
    // the list that has 门店登记 in its first row.
    lists.click("BitBtn4");
    EXPECT_EQ(open("N22").rows("DBGrid1").first(), "门店登记");
}

TEST_F(BasicSettings, ALookupValueIsRenamedAndDeletedWithoutItsTwinOrTheRecords)
{
    office.execute("delete from [房屋来源]");
    // Two rows of the same name can be told apart only by their number, so this is where a change
    // made by name would reach too far.
    office.execute("insert into [房屋来源] ([名称]) values ('门店登记'),('门店登记')");
    office.addProperty("FC202403150001");
    logIn();
    const Window lists = open("N22");

    lists.doubleClickRow("DBGrid1", 1);
    const Window editor = front();
    EXPECT_EQ(editor.text("Edit1"), "门店登记");
    // The blank name is refused and the editor stays open, so the second attempt goes into the
    // same window.
    editor.type("Edit1", " ");
    editor.click("BitBtn1");
    editor.type("Edit1", "上门登记");
    editor.click("BitBtn1");
    lists.clickRow("DBGrid1", 0);
    lists.click("BitBtn3");

    EXPECT_THAT(messages(), ElementsAre(error("名称不能为空！"), question("删除后将不能恢复，确定删除吗？")));
    EXPECT_THAT(office.rows("select [名称] from [房屋来源]"), ElementsAre("上门登记"));
    // The property keeps the old name as text of its own; neither renaming nor deleting the lookup
    // value touches it.
    EXPECT_THAT(office.rows("select [房产来源] from [房源信息]"), ElementsAre("门店登记"));
}

TEST_F(BasicSettings, TheValuesThatTheProgramWritesOrTestsAreNeitherRenamedNorDeleted)
{
    const QStringList before = storedLists();
    logIn();
    const Window lists = open("N22");

    for (const auto& [table, value] : fixed) {
        SCOPED_TRACE(value.toStdString());
        lists.choose("TreeView1", table);
        // The row is looked up by value because a table can hold several fixed ones: 房源状态 has
        // three in `fixed`.
        const int row = int(lists.rows("DBGrid1").indexOf(value));
        lists.clickRow("DBGrid1", row);
        // The button and the double click are two ways to the same change, and both must be
        // refused.
        lists.click("BitBtn2");
        lists.doubleClickRow("DBGrid1", row);
        // Should the window ask for confirmation after all, the answer is yes. A value without its
        // protection would then really be deleted and show in the final comparison.
        answersOk = true;
        lists.click("BitBtn3");
        const auto why = [&](const QString& change) {
            return error("“" + value + "”是系统固定使用的参数，不能" + change + "！\n程序按这个名称登记和识别记录。");
        };
        // One refusal for each of the three attempts, in their order. No question is among them,
        // so the deletion is refused before the user is asked.
        EXPECT_THAT(messages(), ElementsAre(why("修改"), why("修改"), why("删除")));
        // The list window is still in front: the refusal comes before an editor opens.
        EXPECT_EQ(front().name(), "csszForm");
    }
    EXPECT_EQ(storedLists(), before);

    // The others of the same lists are as free as ever.
    lists.choose("TreeView1", "客户状态");
    // Row 1 becomes 观望 and row 0 is deleted. Of the four rows at the start, 观望 and the two fixed
    // values remain, and only the deletion causes a message.
    lists.doubleClickRow("DBGrid1", 1);
    front().type("Edit1", "观望");
    front().click("BitBtn1");
    lists.clickRow("DBGrid1", 0);
    lists.click("BitBtn3");
    EXPECT_THAT(messages(), ElementsAre(question("删除后将不能恢复，确定删除吗？")));
    EXPECT_THAT(office.rows("select [名称] from [客户状态]"), ElementsAre("观望", "已签约", "已失效"));
}

TEST_F(BasicSettings, NoValueIsAddedOrRenamedBesideAFixedOneOfTheSameName)
{
    // Gives 房源状态 a value outside `fixed`, because the loop needs a row that may be renamed. It is
    // stored before `before` is read and so belongs to the expected state.
    office.insert("房源状态", {{"名称", "暂停出售"}});
    const QStringList before = storedLists();
    logIn();
    const Window lists = open("N22");

    for (const auto& [table, value] : fixed) {
        const QString why = "“" + value + "”是系统固定使用的参数，不能重复！\n程序按这个名称登记和识别记录。";
        lists.choose("TreeView1", table);
        // The first value of each of these lists that the program leaves free.
        const QStringList shown = lists.rows("DBGrid1");
        // If no value is free, `find_if` returns the end and `free` equals the size of the list.
        // The assertion after it then stops the test before a row that does not exist is clicked.
        const int free = int(std::ranges::find_if(shown,
                                                  [&](const QString& name) {
                                                      return std::ranges::none_of(
                                                          fixed, [&](const auto& one) { return one.second == name; });
                                                  })
                             - shown.begin());
        ASSERT_LT(free, shown.size()) << table.toStdString();
        // The name is compared after trimming, which includes the ideographic space U+3000.
        // Compared as typed, the last three spellings would pass and then be stored as duplicates.
        for (const QString& typed : {value, ' ' + value, value + "  ", "\u3000" + value}) {
            SCOPED_TRACE((table + " [" + typed + ']').toStdString());
            lists.click("BitBtn1");
            const Window editor = front();
            editor.type("Edit1", typed);
            editor.click("BitBtn1");
            EXPECT_THAT(messages(), ElementsAre(error(why)));
            EXPECT_TRUE(editor.isOpen());
            editor.close();

            // The second way to a duplicate: a free value is renamed to the fixed one. It opens
            // the same editor, so the handle from adding still fits.
            lists.doubleClickRow("DBGrid1", free);
            editor.type("Edit1", typed);
            editor.click("BitBtn1");
            EXPECT_THAT(messages(), ElementsAre(error(why)));
            EXPECT_TRUE(editor.isOpen());
            editor.close();
        }
        EXPECT_EQ(lists.rows("DBGrid1"), shown);
    }
    EXPECT_EQ(storedLists(), before);

    // A name that only holds a fixed one is as free as ever.
    lists.click("BitBtn1");
    // The tree still stands on 分成说明, the table of the last entry in `fixed`, so the value lands
    // there without another choice.
    front().type("Edit1", " 开发分成（外） ");
    front().click("BitBtn1");
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(office.rows("select [名称] from [分成说明]"), testing::Contains("开发分成（外）"));
}

/// A fixed value is unique among what the list holds now: another program may have deleted it, or stored it twice.
TEST_F(BasicSettings, AFixedValueMissingFromItsListIsPutBackAndOneHeldTwiceLosesItsTwin)
{
    enum class Change { Add, Rename, Delete };
    struct Step {
        Change change;
        int row; ///< the row renamed or deleted
        QString name;
        const char* refusal; ///< the change that the refusal names; nullptr where the change is made
    };
    // `before` is SQL that runs on top of the six standard rows, or an empty string for none.
    // `after` lists the names expected at the end, in the order of their numbers.
    struct Case {
        const char* what;
        const char* before;
        QList<Step> steps;
        QStringList after;
    };
    const char* missing = "delete from [跟进方式] where [名称]='电话'";
    const char* twice = "insert into [跟进方式] ([名称]) values ('电话')";
    // Rows count from 0. Without 电话, 带看 moves up to row 0, and an added 电话 goes to the end. With
    // the twin, 电话 stands in rows 0 and 6. Either may be changed while the other remains: once row
    // 0 is 回访, row 6 is the last 电话 and refuses both renaming and deletion. Saving row 6 under its
    // own name is no duplicate.
    const QList<Case> cases{
        {"missing, added back once",
         missing,
         {{Change::Add, 0, " 电话", nullptr}, {Change::Add, 0, "电话", "重复"}},
         {"带看", "面谈", "上门", "短信", "网络", "电话"}},
        {"missing, a free value renamed to it once",
         missing,
         {{Change::Rename, 0, "电话\u3000", nullptr}, {Change::Rename, 1, "电话", "重复"}},
         {"电话", "面谈", "上门", "短信", "网络"}},
        {"present",
         "",
         {{Change::Add, 0, "电话", "重复"}, {Change::Rename, 1, "电话", "重复"}},
         {"电话", "带看", "面谈", "上门", "短信", "网络"}},
        {"held twice, one renamed",
         twice,
         {{Change::Rename, 0, "回访", nullptr},
          {Change::Rename, 6, "来电", "修改"},
          {Change::Delete, 6, {}, "删除"},
          {Change::Rename, 1, "电话", "重复"}},
         {"回访", "带看", "面谈", "上门", "短信", "网络", "电话"}},
        {"held twice, one deleted",
         twice,
         {{Change::Rename, 6, "电话", nullptr}, {Change::Delete, 6, {}, nullptr}, {Change::Delete, 0, {}, "删除"}},
         {"电话", "带看", "面谈", "上门", "短信", "网络"}},
    };
    for (const Case& trial : cases) {
        SCOPED_TRACE(trial.what);
        // Each trial starts from the same six rows, whatever the one before it left behind.
        office.execute("delete from [跟进方式]");
        office.execute("insert into [跟进方式] ([名称]) values ('电话'),('带看'),('面谈'),('上门'),('短信'),('网络')");
        if (*trial.before)
            office.execute(trial.before);
        logIn();
        const Window lists = open("N22");
        lists.choose("TreeView1", "跟进方式");
        for (const Step& step : trial.steps) {
            SCOPED_TRACE(step.name.toStdString());
            QList<ui::Message> expected;
            if (step.change == Change::Delete) {
                lists.clickRow("DBGrid1", step.row);
                answersOk = true;
                lists.click("BitBtn3");
                // Only a deletion that goes ahead asks first; a refused one shows the refusal
                // alone.
                if (!step.refusal)
                    expected << question("删除后将不能恢复，确定删除吗？");
            } else {
                if (step.change == Change::Add)
                    lists.click("BitBtn1");
                else
                    lists.doubleClickRow("DBGrid1", step.row);
                const Window editor = front();
                // When the row itself is protected, no editor opens and the list window stays in
                // front, so there is nothing to type into. When the new name is refused as a
                // duplicate, the editor does open and stays open; it must be closed before the
                // next step.
                if (editor.name() == "csszsForm") {
                    editor.type("Edit1", step.name);
                    editor.click("BitBtn1");
                    if (editor.isOpen())
                        editor.close();
                }
            }
            if (step.refusal)
                expected << error(QString("“电话”是系统固定使用的参数，不能") + step.refusal
                                  + "！\n程序按这个名称登记和识别记录。");
            EXPECT_EQ(messages(), expected);
        }
        // The grid and the table must agree in order as well as in content, since the steps
        // address rows by position.
        EXPECT_EQ(office.rows("select [名称] from [跟进方式] order by [编号]"), trial.after);
        EXPECT_EQ(lists.rows("DBGrid1"), trial.after);
        lists.close();
    }
}

TEST_F(BasicSettings, ATemplatePointsAtAFileThatNeedNotExist)
{
    office.insert("合同样本", {{"合同名称", "买卖合同"}, {"存放路径", "/nowhere/sale.doc"}});
    logIn();
    const Window templates = open("N24");
    templates.click("SpeedButton1");
    const Window editor = front();
    // The three clicks meet the checks in turn: no name, then a name without a path, and later
    // both filled in.
    editor.click("BitBtn1");
    editor.type("Edit1", "租赁合同");
    editor.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("合同文件名称不能为空！"), error("合同文件路径不能为空！")));
    editor.type("Edit2", " /nowhere/rent.doc ");
    // No file has been set for the chooser yet, and the typed path survives it: the message
    // further down names that path, without its blanks.
    editor.click("SpeedButton1");
    editor.click("BitBtn1");
    templates.clickRow("DBGrid1", 1);
    templates.click("SpeedButton4");
    EXPECT_THAT(messages(), ElementsAre(notice("没有找到/nowhere/rent.doc这个合同文件！")));

    fileToChoose = office.path("租赁.doc");
    // The file has to exist this time, because the program looks for it before opening it.
    writeFile(fileToChoose, "text");
    templates.click("SpeedButton2");
    editor.click("SpeedButton1");
    editor.click("BitBtn1");
    EXPECT_EQ(fileRequests.last().folder, office.folder().templateFolder());
    EXPECT_THAT(templates.rows("DBGrid1"), ElementsAre("买卖合同|/nowhere/sale.doc", "租赁合同|" + fileToChoose));
    templates.clickRow("DBGrid1", 1);
    templates.click("SpeedButton4");
    // One entry only: the path that was not found earlier was reported and not handed on for
    // opening.
    EXPECT_THAT(opened, ElementsAre(QUrl::fromLocalFile(fileToChoose)));
}

using AboutWindows = ProgramTest;

TEST_F(AboutWindows, OpenWithoutAnyRightAndFollowTheirLinks)
{
    office.addOperator("小张", office.rows("select [系统功能名称] from [操作权限集合表]"));
    logIn("小张");
    EXPECT_EQ(open("N33").caption(), "软件简介");
    front().click("BitBtn1");

    const Window about = open("N31");
    about.click("Label9");
    about.click("Label5");
    // The expected targets are built from the text of the labels, so a link that leads elsewhere
    // than it says fails here.
    EXPECT_THAT(opened, ElementsAre(QUrl(about.text("Label9")), QUrl("mailto:" + about.text("Label5"))));
}

} // namespace velmora::test
