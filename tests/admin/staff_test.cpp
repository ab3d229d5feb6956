/*
 * Checks how employees and departments are added, changed, searched, printed and deleted, by
 * driving the staff window and the department window that opens from it. Rows are put into the
 * database before the login, and results are read both from the grids and from the tables. An
 * employee holds the name of the department as text, so the two tables can drift apart, and one
 * test fixes what happens then.
 */
#include "support/program.h"

#include <QTableView>

namespace velmora::test {

using Staff = ProgramTest;

TEST_F(Staff, AnEmployeeIsStoredAndChangedUnderHisNumber)
{
    office.insert("部门信息", {{"部门编号", "01"}, {"部门名称", "业务一部"}});
    office.addEmployee("002", "李强");
    logIn();
    const Window staff = open("N25");
    staff.click("SpeedButton1");
    const Window editor = front();
    // The department is left out and shows as the empty field after the telephone number. The
    // number loses its blanks.
    editor.fill({{"Edit1", " 001 "},
                 {"Edit2", "王芳"},
                 {"ComboBox1", "女"},
                 {"ComboBox2", "本科"},
                 {"ComboBox3", "已婚"},
                 {"Edit3", "11010119900502002X"},
                 {"Edit4", "13900001111"},
                 {"DateEdit1", "1990-05-02"},
                 {"Edit5", "杭州"},
                 {"Edit6", "沿江路1号"},
                 {"Memo1", "店长"}});
    editor.click("BitBtn1");
    EXPECT_EQ(staff.rows("DBGrid1").first(),
              "001|王芳|女|13900001111||2024-03-15|杭州|本科|已婚|1990-05-02|11010119900502002X|沿江路1号|店长");
    const auto& grid = staff.find<QTableView>("DBGrid1");
    // Column 10, counted from 0, holds the identity number of 18 characters. The 4 pixels leave
    // room beside the text.
    EXPECT_GT(grid.columnWidth(10), grid.fontMetrics().horizontalAdvance("11010119900502002X") + 4)
        << "an identity number is squeezed";

    // A day later the change must keep the hiring date 2024-03-15, while the next new employee is
    // offered 2024-03-16.
    now = now.addDays(1);
    staff.doubleClickRow("DBGrid1", 0);
    // The number identifies the row, so it is locked while an existing employee is edited.
    EXPECT_FALSE(editor.find("Edit1").isEnabled());
    editor.choose("ComboBox4", "业务一部");
    editor.click("BitBtn1");
    EXPECT_THAT(
        office.rows("select * from [员工信息] order by 1"),
        ElementsAre(
            "001|王芳|女|13900001111|业务一部|2024-03-15|杭州|本科|已婚|1990-05-02|11010119900502002X|沿江路1号|店长",
            Holds("002|李强|NULL")));

    // The editor is used again after 王芳, so her values must have given way to the defaults.
    staff.click("SpeedButton1");
    EXPECT_EQ(editor.focused(), "Edit1");
    EXPECT_THAT(editor.texts({"Edit1", "ComboBox1", "ComboBox2", "ComboBox4", "DateEdit1"}),
                ElementsAre("", "男", "博士研究生", "", "2024-03-16"));
}

TEST_F(Staff, EmployeesAndDepartmentsNeedANewNumberAndAName)
{
    office.addEmployee("Yg001", "王芳");
    office.insert("部门信息", {{"部门编号", "Yg001"}, {"部门名称", "业务一部"}});
    logIn();
    // Works on the window in front, so the caller must have opened the right one. `noun` forms
    // both the messages and the table name: 员工 gives 员工编号 and 员工信息.
    const auto tryToAdd = [this](const QString& noun, const QString& nameColumn) {
        front().click("SpeedButton1");
        const Window editor = front();
        editor.click("BitBtn1");
        editor.type("Edit1", " Yg001 ");
        editor.click("BitBtn1");
        editor.type("Edit2", "另一个");
        editor.click("BitBtn1");
        EXPECT_THAT(messages(), ElementsAre(error(noun + "编号不能为空！"), error(nameColumn + "不能为空！"),
                                            error("重复的" + noun + "编号！")));
        // Latin letters count alike in either case, as in every search of the program.
        for (const char* number : {"yg001", "YG001"}) {
            editor.type("Edit1", number);
            editor.click("BitBtn1");
            EXPECT_THAT(messages(), ElementsAre(error("重复的" + noun + "编号！"))) << number;
        }
        EXPECT_EQ(editor.focused(), "Edit1");
        editor.click("BitBtn2");
        // None of the five refused attempts has left a row.
        EXPECT_EQ(office.count(noun + "信息"), 1);
    };

    const Window staff = open("N25");
    tryToAdd("员工", "员工姓名");
    staff.click("SpeedButton6");
    tryToAdd("部门", "部门名称");
}

TEST_F(Staff, AnEmployeeKeepsADepartmentThatWasRenamed)
{
    office.insert("部门信息", {{"部门编号", "01"}, {"部门名称", "业务一部"}});
    office.insert("员工信息", {{"员工编号", "001"}, {"员工姓名", "王芳"}, {"所属部门", "业务一部"}});
    logIn();
    const Window staff = open("N25");
    staff.click("SpeedButton6");
    front().click("SpeedButton2");
    front().type("Edit2", "租赁部");
    front().click("BitBtn1");
    EXPECT_THAT(front().rows("DBGrid1"), ElementsAre("01|租赁部"));
    front().close();

    staff.click("SpeedButton2");
    EXPECT_THAT(front().entries("ComboBox4"), ElementsAre("租赁部"));
    // 业务一部 is no longer on offer, so the box is empty. Saving without touching it must keep the
    // stored name and not overwrite it with the blank.
    EXPECT_EQ(front().text("ComboBox4"), "");
    front().click("BitBtn1");
    EXPECT_THAT(office.rows("select [所属部门] from [员工信息]"), ElementsAre("业务一部"));
}

TEST_F(Staff, TheSearchLimitsTheReportAndTheDeletionUntilTheWindowCloses)
{
    office.addEmployee("001", "王芳", "13900001111");
    office.addEmployee("002", "李强", "13700002222");
    logIn();
    const Window staff = open("N25");
    // The trimmed 137 is found in 13700002222 only.
    staff.type("Edit1", " 137 ");
    staff.click("BitBtn1");

    staff.click("SpeedButton5");
    EXPECT_THAT(printed(),
                ElementsAre(Holds("员工编号 员工姓名 性别 联系电话 就职日期 学历 身份证号 住址 002 李强 13700002222")));
    // No row is clicked: the deletion falls on the one row that the search has left.
    staff.click("SpeedButton3");
    EXPECT_THAT(messages(), ElementsAre(question("删除后将不能恢复，确定删除吗？")));
    staff.close();

    // Reopening drops the search, so 王芳 is listed again although her number does not match 137.
    EXPECT_THAT(open("N25").column("DBGrid1", "员工姓名"), ElementsAre("王芳"));
    EXPECT_EQ(staff.text("Edit1"), "");
}

} // namespace velmora::test
