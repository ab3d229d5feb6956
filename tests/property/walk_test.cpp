/*
 * Follows one property through the whole program, from registration by way of each window that
 * lists it to its deletion, and then checks the desktop's menu entries for a user with fewer
 * rights. Both suites share the plain program fixture under two names. The walk is one long chain:
 * each step relies on the rows and windows that the steps before it left.
 */
#include "support/forms.h"

#include <QImage>

namespace velmora::test {

using PropertyWalk = ProgramTest;
using DesktopMenus = ProgramTest;

TEST_F(PropertyWalk, FromRegistrationToDeletion)
{
    const QString number = "FC202403150001";
    office.addEmployee("001", "李强");
    office.addProperty("FC202403140001");
    // Set in advance, because the browse button of the second photo takes this path further down.
    fileToChoose = office.path("客厅.jpg");
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::white);
    photo.save(fileToChoose);
    logIn();

    const Window list = open("N8");
    list.click("SpeedButton1");
    const Window editor = front();
    pickEmployee(editor, "李强");
    editor.fill({{"Edit3", "翠湖苑"},
                 {"CheckBox1", "1"},
                 {"Edit15", "3200"},
                 {"CheckBox2", "1"},
                 {"Edit17", "98"},
                 {"Edit19", "赵敏"},
                 {"Edit20", "86007777"},
                 {"Edit22", "2栋301"}});
    editor.click("SpeedButton6");
    editor.click("BitBtn1");
    EXPECT_THAT(office.rows("select [照片2] from [房源信息] where [物业名称]='翠湖苑'"), ElementsAre(fileToChoose));

    // The new property rents for 3200 and passes the minimum of 3000; the one added at the start
    // does not, so the printout must not name its estate.
    list.click("SpeedButton8");
    front().type("Edit3", "3000");
    front().click("BitBtn1");
    list.click("SpeedButton5");
    EXPECT_THAT(printed(), ElementsAre(AllOf(Holds(number), Not(Holds("滨江花园")))));
    list.close();

    const Window desktop = mainForm();
    // The empty entry stands for the desktop, which is already open and must stay open, so only
    // the other windows are closed at the end of a round.
    for (const char* entry : {"", "N8", "N9", "N16", "N11", "N10"}) {
        const Window any = *entry ? open(entry) : desktop;
        any.type("Edit1", "李强");
        any.press(Qt::Key_Return);
        EXPECT_THAT(any.column("DBGrid1", "房源编号"), ElementsAre(number)) << entry;
        if (*entry)
            any.close();
    }
    for (const auto& [entry, button] : {std::pair{"N9", "SpeedButton13"}, {"N10", "SpeedButton13"}}) {
        const Window any = open(entry);
        any.click(button);
        front().type("Edit3", "3000");
        front().click("BitBtn1");
        EXPECT_THAT(any.column("DBGrid1", "房源编号"), ElementsAre(number)) << entry;
        any.close();
    }
    open("N38").type("Edit3", "3000");
    front().click("BitBtn1");
    EXPECT_THAT(desktop.column("DBGrid1", "房源编号"), ElementsAre(number));

    const Window desk = open("N10");
    desk.click("SpeedButton4");
    pickEmployee(front(), "李强");
    front().type("Memo1", "钥匙已留");
    front().click("BitBtn1");
    desk.close();

    const Window posters = open("N11");
    posters.click("SpeedButton3");
    // The room counts were never filled in and are stored and printed as 0.
    EXPECT_THAT(printed(), ElementsAre(Holds("翠湖苑 0室0厅0卫0阳 3200")));
    posters.click("SpeedButton4");
    EXPECT_THAT(printed(), ElementsAre(Holds("翠湖苑 0室0厅0卫0阳 98")));
    posters.click("SpeedButton2");
    EXPECT_THAT(printed(), ElementsAre(Holds(number)));
    posters.close();

    open("N8").click("SpeedButton2");
    // Takes back the offer for rent. The handle from the registration is used again for the
    // reopened editor.
    editor.click("CheckBox1");
    editor.click("BitBtn1");
    list.click("SpeedButton3");
    // The one message is the question before the delete; saving gives none.
    EXPECT_THAT(messages(), SizeIs(1));
    EXPECT_THAT(office.rows("select [房源编号] from [房源信息]"), ElementsAre("FC202403140001"));
    // The follow-up outlives its property and carries the offers as they were last saved: no
    // longer for rent, still for sale.
    EXPECT_THAT(office.rows("select [房源编号],[出租],[出售] from [房源跟进]"), ElementsAre(number + "|0|1"));
}

TEST_F(DesktopMenus, NeedARowOrTheRightOfTheButtonThatTheyStandFor)
{
    // The functions named here are the ones withheld, as the refusals below show.
    office.addOperator("小张", {"房源查询", "新增房源", "打印房源"});
    logIn("小张");

    for (const char* item : {"N34", "N35", "N36", "N38", "N39", "N40", "N41"})
        EXPECT_EQ(open(item).name(), "mainForm") << item; // The first three have no row to show.

    const auto refusal = [](const QString& function) { return error("对不起，您无权进行" + function + "操作！"); };
    // N38 and N39 need the same right, so its refusal comes twice. The entries without a row add
    // no message.
    EXPECT_THAT(messages(),
                ElementsAre(refusal("房源查询"), refusal("房源查询"), refusal("新增房源"), refusal("打印房源")));
}

} // namespace velmora::test
