/*
 * Tests the small windows that open from an editor or the main window to pick a value or to show
 * contact data. A picker is opened from its editor, a row is chosen by mouse or keyboard, and
 * confirming writes the result into the editor's box, while closing leaves the box alone. The
 * viewer for confidential data serves owners and customers alike, so it is opened for one after
 * the other to show that nothing carries over.
 */
#include "support/forms.h"

namespace velmora::test {

using EmployeePicker = ProgramTest;

TEST_F(EmployeePicker, WritesTheNameOfThePickedEmployeeAndNothingOnCancel)
{
    logIn();
    const Window editor = open("ToolButton1");
    editor.click("SpeedButton1");
    const Window picker = front();
    EXPECT_EQ(picker.caption(), "置业顾问");
    EXPECT_EQ(picker.text("GroupBox1"), "员工信息");
    EXPECT_THAT(picker.rows("DBGrid1"), IsEmpty());
    // With no employee to pick, confirming leaves the picker open, and cancelling still closes it.
    picker.click("BitBtn2");
    EXPECT_TRUE(picker.isOpen());
    picker.click("BitBtn3");
    EXPECT_FALSE(picker.isOpen());
    editor.close();

    // Added out of order and with a name twice: the list is sorted by number, and both people
    // called 王芳 keep their own row.
    office.addEmployee("002", "王芳");
    office.addEmployee("001", "李强");
    office.addEmployee("003", "王芳");
    open("ToolButton1").click("SpeedButton1");
    EXPECT_THAT(picker.rows("DBGrid1"), ElementsAre("001|李强", "002|王芳", "003|王芳"));
    EXPECT_EQ(picker.layout("DBGrid1"), QStringList({"员工编号:80", "员工姓名:120"}));
    picker.clickRow("DBGrid1", 2);
    picker.click("BitBtn2");
    EXPECT_EQ(editor.text("Edit2"), "王芳");

    // A double click on the box opens the picker just as the button does.
    editor.doubleClick("Edit2");
    picker.doubleClickRow("DBGrid1", 0);
    EXPECT_EQ(editor.text("Edit2"), "李强");
    editor.click("SpeedButton1");
    // Moving to another row and closing must not write, so 李强 from the pick before stays.
    picker.clickRow("DBGrid1", 1);
    picker.close();
    EXPECT_EQ(editor.text("Edit2"), "李强");
    EXPECT_THAT(messages(), IsEmpty());
}

using Pickers = ProgramTest;

TEST_F(Pickers, EnterPicksTheCurrentRowAsADoubleClickDoes)
{
    office.addEmployee("001", "李强");
    office.addEmployee("002", "王芳");
    office.addProperty("FC202403150001");
    office.addCustomer("KH202403150001", {{"客户姓名", "刘洋"}});
    office.addCustomer("KH202403150002", {{"客户姓名", "赵敏"}});
    logIn();
    // The editor's way there from the main window, its button for the picker, and the keys struck in the picker.
    const struct {
        QStringList toEditor;
        QString button;
        QList<Qt::Key> keys;
        QString box, picked;
    } cases[] = {
        {{"ToolButton1"}, "SpeedButton1", {Qt::Key_Down}, "Edit2", "王芳"},
        {{"ToolButton1"}, "SpeedButton2", {Qt::Key_Space, Qt::Key_Down, Qt::Key_Space}, "Edit13", "燃气;暖气;"},
        {{"N9", "SpeedButton1"}, "SpeedButton1", {Qt::Key_Tab, Qt::Key_Down}, "Edit2", "刘洋"},
    };
    for (const auto& [toEditor, button, keys, box, picked] : cases) {
        SCOPED_TRACE(box.toStdString() + " " + picked.toStdString());
        open(toEditor.first());
        // The first step opens a window from the main one, and any further steps are clicks in
        // whichever window is then in front.
        for (const QString& step : toEditor.mid(1))
            front().click(step);
        const Window editor = front();
        editor.click(button);
        const Window picker = front();
        for (const Qt::Key key : keys)
            picker.press(key);
        picker.press(Qt::Key_Return);
        EXPECT_FALSE(picker.isOpen());
        EXPECT_EQ(editor.text(box), picked);
        // Closes whatever the case has opened, so the next one starts from the main window again.
        while (front().name() != "mainForm")
            front().close();
    }
    EXPECT_THAT(messages(), IsEmpty());
}

namespace {

/// A property and a customer that match each other, with all of their contact data.
class ConfidentialViewer : public ProgramTest {
protected:
    ConfidentialViewer()
    {
        office.addProperty("FC202403150001");
        // The empty mobile number would expose one left over from the owner shown before, and the
        // line break checks that remarks keep their lines.
        office.addCustomer("KH202403150001", {{"联系手机", ""}, {"备注说明", "周末\n看房"}});
        logIn();
    }

    // Reads labels and boxes in pairs, as the labels change with the kind of person: 具体位置 for an
    // owner, 联系地址 for a customer.
    static QStringList shown(const Window& viewer)
    {
        return viewer.texts(
            {"Label1", "Edit1", "Label2", "Edit2", "Label3", "Edit3", "Label4", "Edit4", "Label5", "Memo1"});
    }
};

} // namespace

TEST_F(ConfidentialViewer, ShowsAnOwnerOrACustomerAndKeepsNothingOfTheOneBefore)
{
    const Window customers = open("N12");
    customers.clickRow("DBGrid2", 0);
    customers.click("N2");
    const Window viewer = front();
    EXPECT_EQ(viewer.caption(), "客户保密信息");
    EXPECT_EQ(shown(viewer), QStringList({"业主姓名：", "陈建国", "联系电话：", "86001234", "联系手机：", "13900001111",
                                          "具体位置：", "3栋502", "备注说明：", "晚上联系"}));
    // Its boxes take no input method, so what the keys for 改 bring is "gai", which they refuse as well.
    viewer.type("Edit1", "gai");
    viewer.type("Memo1", "gai");
    EXPECT_EQ(viewer.texts({"Edit1", "Memo1"}), QStringList({"陈建国", "晚上联系"}));
    viewer.click("BitBtn1");
    EXPECT_FALSE(viewer.isOpen());
    customers.close();

    // The same window now shows a customer. His mobile box must be empty, not 13900001111 from the
    // owner.
    mainForm().clickRow("DBGrid2", 0);
    mainForm().click("N35");
    EXPECT_EQ(shown(viewer), QStringList({"客户姓名：", "刘洋", "联系电话：", "86005678", "联系手机：", "",
                                          "联系地址：", "解放路9号", "备注说明：", "周末\n看房"}));
    viewer.close();

    // With no matching customer there is nothing to show.
    mainForm().click("CheckBox2");
    mainForm().click("N35");
    EXPECT_EQ(front().name(), "mainForm");
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(office.rows("select [业主姓名] from [房源信息]"), ElementsAre("陈建国"));
}

} // namespace velmora::test
