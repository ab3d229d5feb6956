/*
 * Checks who gets into the program: the first login, handing over to another operator, and
 * changing a password. Operators and their stored passwords are read and altered directly in the
 * database, so a test can see how a password is kept or remove an operator while a window still
 * shows him. The first login brings up the main window, and the later dialogs work on top of it.
 * Calling start again gives a fresh login window on the same data, which is how a stored password
 * is tried a second time.
 */
#include "support/forms.h"

#include <QApplication>
#include <QLabel>
#include <QWheelEvent>

namespace velmora::test {

namespace {

/// The login window of a program just started, with two operators besides the super user.
class Login : public ProgramTest {
protected:
    Login()
    {
        // Operators are added before start, so that the window lists them when it opens.
        office.addOperator("小张");
        office.addOperator("小李");
        start();
    }

    static Window login() { return window("LoginForm"); }

    // Gives an empty string when there is no such operator.
    QString passwordOf(const QString& name)
    {
        return office.rows("select [操作密码] from [操作人员] where [操作人员]='" + name + "'").value(0);
    }

    static void turnWheel(QWidget& control)
    {
        // An angle of -120 is one notch of the wheel towards the user, which moves the list one
        // entry down. The event is sent straight to the control, and settle then lets its effects
        // finish.
        const QPointF centre(control.width() / 2.0, control.height() / 2.0);
        QWheelEvent wheel(centre, control.mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&control, &wheel);
        settle();
    }
};

} // namespace

TEST_F(Login, OffersTheOperatorsInTheirOrderAndHidesTheInitialPassword)
{
    EXPECT_EQ(login().caption(), "欢迎使用澄川房产中介管理系统");
    EXPECT_THAT(login().entries("ComboBox1"), ElementsAre("超级用户", "小张", "小李"));
    EXPECT_EQ(login().text("ComboBox1"), "超级用户");
    EXPECT_EQ(login().focused(), "ComboBox1");
    EXPECT_EQ(login().text("Edit1"), "");
    // The hint may mention the initial password but must not spell out its digits.
    EXPECT_THAT(login().find("Panel2").findChild<QLabel*>()->text(),
                AllOf(Holds("超级用户"), Holds("初始密码"), Not(Holds("8888"))));
    EXPECT_TRUE(window("splashForm").isOpen());
    EXPECT_EQ(window("splashForm").widget().size(), QSize(500, 228));
    EXPECT_FALSE(mainForm().isOpen());
}

TEST_F(Login, TakesTheOperatorShownHoweverTheListWasTurned)
{
    // The list is turned once by key and once by wheel, from 超级用户 to 小张 to 小李. The login must take
    // the name on display, whichever way it got there.
    QWidget& list = login().find("ComboBox1");
    login().press(Qt::Key_Down);
    EXPECT_EQ(login().text("ComboBox1"), "小张");
    turnWheel(list);
    EXPECT_EQ(login().text("ComboBox1"), "小李");
    login().type("Edit1", "1");
    // Return in the password box logs in at once here, unlike in the dialog for logging in again,
    // where it moves to the button first.
    login().press(Qt::Key_Return);

    const Window main = mainForm();
    ASSERT_TRUE(main.isOpen());
    EXPECT_FALSE(login().isOpen());
    EXPECT_FALSE(window("splashForm").isOpen());
    EXPECT_EQ(main.text("StatusPanel1"), " 操作人员：小李");
    EXPECT_EQ(main.text("StatusPanel2"), " 本软件使用单位：房产中介公司");
    EXPECT_EQ(main.caption(), "澄川房产中介管理系统6.0版     用户名称：房产中介公司");

    // Records name him too.
    open("N15").click("SpeedButton1");
    front().fill({{"Edit1", "陈建国"}, {"Edit2", "13900001111"}, {"Memo1", "问租金"}});
    front().click("BitBtn1");
    EXPECT_THAT(office.rows("select [操作员] from [来电信息]"), ElementsAre("小李"));
}

TEST_F(Login, RefusesAWrongPasswordAndStoresAPlainOneAsAHash)
{
    // The stored password has to be plain at the start, or the change to a hash below would prove
    // nothing.
    ASSERT_EQ(passwordOf("小张"), "1");
    login().choose("ComboBox1", "小张");
    EXPECT_EQ(login().focused(), "Edit1");
    // The padded forms show that the login does not trim: " 1" is not "1".
    for (const char* wrong : {"2", " 1", "1 "}) {
        login().type("Edit1", wrong);
        login().press(Qt::Key_Return);
        EXPECT_EQ(login().text("Edit1"), "");
        EXPECT_EQ(login().focused(), "Edit1");
    }
    EXPECT_THAT(messages(), Each(error("您输入的密码不对，不能登陆！")));
    // A failed login leaves the stored password as it was. The first successful one replaces it
    // with an Argon2id hash.
    EXPECT_EQ(passwordOf("小张"), "1");
    EXPECT_TRUE(login().isOpen());

    login().type("Edit1", "1");
    login().click("BitBtn1");
    EXPECT_TRUE(mainForm().isOpen());
    EXPECT_TRUE(passwordOf("小张").startsWith("$argon2id$"));

    // A second start checks against the hash, which must refuse "2" and still accept "1".
    start();
    login().fill({{"ComboBox1", "小张"}, {"Edit1", "2"}});
    login().click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("您输入的密码不对，不能登陆！")));
    login().type("Edit1", "1");
    login().click("BitBtn1");
    EXPECT_TRUE(mainForm().isOpen());
}

TEST_F(Login, RefusesAnOperatorWhoHasGoneUntilAnotherIsPicked)
{
    login().choose("ComboBox1", "小李");
    // He is removed after being picked, so the window offers a name that the database no longer
    // has. The box is emptied, and a click with nobody picked gets the same message.
    office.execute("delete from [操作人员] where [操作人员]='小李'");
    login().type("Edit1", "1");
    login().click("BitBtn1");
    EXPECT_EQ(login().text("ComboBox1"), "");
    EXPECT_EQ(login().focused(), "ComboBox1");
    login().click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("查无此人！"), error("查无此人！")));

    login().fill({{"ComboBox1", "小张"}, {"Edit1", "1"}});
    login().click("BitBtn1");
    EXPECT_EQ(mainForm().text("StatusPanel1"), " 操作人员：小张");
}

TEST_F(Login, ClosedBeforeAnyLoginEndsTheProgramWithoutAskingOrBackingUp)
{
    // Return on the focused cancel button ends the program, and after a new start closing the
    // window does too. Neither way asks the exit question or creates the backup folder.
    login().find("BitBtn2").setFocus();
    login().press(Qt::Key_Return);
    EXPECT_TRUE(hasFinished);

    start();
    login().close();
    EXPECT_TRUE(hasFinished);
    EXPECT_FALSE(QDir(office.path("home/velmora/ccbak")).exists());
    EXPECT_THAT(messages(), IsEmpty());
}

using Relogin = ProgramTest;

TEST_F(Relogin, HandsTheProgramToAnotherOperatorWithHisRights)
{
    office.addProperty("FC202403150001");
    office.addCustomer("KH202403150001");
    // 保密信息 is what he is denied, as the empty Memo2 and the refusal at N35 show below.
    office.addOperator("小张", {"保密信息"});
    const Window main = logIn();
    EXPECT_THAT(main.text("Memo2"), Holds("业主姓名：陈建国"));

    const Window relogin = open("ToolButton9");
    EXPECT_EQ(relogin.caption(), "重新登陆");
    EXPECT_EQ(relogin.text("ComboBox1"), "超级用户");
    relogin.fill({{"ComboBox1", "小张"}, {"Edit1", "2"}});
    relogin.click("BitBtn1");
    EXPECT_EQ(relogin.text("Edit1"), "");
    EXPECT_EQ(relogin.focused(), "Edit1");
    // Leaving after a wrong password keeps the current operator and his view of the owner data.
    relogin.press(Qt::Key_Escape);
    EXPECT_FALSE(relogin.isOpen());
    EXPECT_EQ(main.text("StatusPanel1"), " 操作人员：超级用户");
    EXPECT_THAT(main.text("Memo2"), Holds("陈建国"));

    open("ToolButton9");
    // The dialog starts afresh at each opening, with the current operator and no password,
    // whatever was chosen before.
    EXPECT_EQ(relogin.text("ComboBox1"), "超级用户");
    EXPECT_EQ(relogin.text("Edit1"), "");
    relogin.choose("ComboBox1", "小张");
    relogin.type("Edit1", "1");
    relogin.press(Qt::Key_Return);
    EXPECT_EQ(relogin.focused(), "BitBtn1");
    relogin.press(Qt::Key_Return);
    EXPECT_FALSE(relogin.isOpen());
    EXPECT_THAT(messages(), ElementsAre(error("输入的密码不正确，不能登陆！")));

    EXPECT_EQ(main.text("StatusPanel1"), " 操作人员：小张");
    EXPECT_EQ(main.caption(), "澄川房产中介管理系统6.0版     用户名称：房产中介公司");
    // The property on screen is shown again under the new rights: the owner's data goes and the
    // details stay, with no click on a row.
    EXPECT_EQ(main.text("Memo2"), "");
    EXPECT_THAT(main.text("Memo1"), Holds("南北通透"));
    EXPECT_TRUE(
        office.rows("select [操作密码] from [操作人员] where [操作人员]='小张'").value(0).startsWith("$argon2id$"));
    main.clickRow("DBGrid2", 0);
    main.click("N35");
    EXPECT_THAT(messages(), ElementsAre(error("对不起，您无权进行保密信息操作！")));

    open("ToolButton9").fill({{"ComboBox1", "小张"}, {"Edit1", "1"}});
    // Deleted between filling in and confirming, so the operator must be looked up again at the
    // click.
    office.execute("delete from [操作人员] where [操作人员]='小张'");
    relogin.click("BitBtn1");
    EXPECT_EQ(relogin.text("ComboBox1"), "");
    EXPECT_EQ(relogin.focused(), "ComboBox1");
    EXPECT_THAT(messages(), ElementsAre(error("查无此人！")));
}

TEST_F(Relogin, ClosesThePrintPreviewsOfTheOperatorBefore)
{
    office.addProperty("FC202403150001");
    office.addOperator("小张", {"保密信息"});
    const Window main = logIn();
    // Each click opens a preview of its own, so two are waiting when the operator changes, and
    // both must close.
    main.click("BitBtn4");
    main.click("BitBtn4");
    EXPECT_THAT(previews(), SizeIs(2));

    const Window relogin = open("ToolButton9");
    relogin.fill({{"ComboBox1", "小张"}, {"Edit1", "1"}});
    relogin.click("BitBtn1");
    EXPECT_THAT(previews(), IsEmpty());
    EXPECT_EQ(main.text("StatusPanel1"), " 操作人员：小张");
}

using PasswordChange = ProgramTest;

TEST_F(PasswordChange, NeedsTheOldPasswordAndStoresTheNewOneTrimmed)
{
    office.addOperator("小张");
    logIn("小张");
    const QString stored = "select [操作密码] from [操作人员] where [操作人员]='小张'";
    const QStringList before = office.rows(stored);
    const Window dialog = open("ToolButton6");
    EXPECT_EQ(dialog.caption(), "更改密码");
    // The old password is still missing here too, but just the message about the empty new one
    // appears, so the new password is checked first.
    dialog.type("Edit2", "  ");
    dialog.click("BitBtn1");
    EXPECT_EQ(dialog.focused(), "Edit2");
    // The input method stays out of a password box, so a password is what the keys type.
    dialog.fill({{"Edit1", "2"}, {"Edit2", " xin9 "}});
    dialog.click("BitBtn1");
    EXPECT_EQ(dialog.text("Edit1"), "");
    EXPECT_EQ(dialog.focused(), "Edit1");
    EXPECT_THAT(messages(), ElementsAre(error("操作密码不能为空！"), error("原密码不正确无法更改！")));
    EXPECT_EQ(office.rows(stored), before);

    // The new password was kept through the refusal, so only the old one is typed again.
    dialog.type("Edit1", "1");
    dialog.press(Qt::Key_Return);
    EXPECT_EQ(dialog.focused(), "Edit2");
    dialog.click("BitBtn1");
    EXPECT_FALSE(dialog.isOpen());

    open("ToolButton6");
    EXPECT_EQ(dialog.texts({"Edit1", "Edit2"}), QStringList({"", ""}));
    dialog.click("BitBtn2");

    start();
    const Window login = window("LoginForm");
    // The new password was stored as "xin9", and as the login does not trim, the padded form that
    // was typed is now refused.
    login.fill({{"ComboBox1", "小张"}, {"Edit1", " xin9 "}});
    login.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("您输入的密码不对，不能登陆！")));
    login.type("Edit1", "xin9");
    login.click("BitBtn1");
    ASSERT_TRUE(mainForm().isOpen());

    // The old password given is right, so the refusal comes from the missing record. One operator
    // remains, so the change has not brought him back.
    office.execute("delete from [操作人员] where [操作人员]='小张'");
    const Window again = open("ToolButton6");
    again.fill({{"Edit1", "xin9"}, {"Edit2", "3"}});
    again.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("对不起，“小张”已不再是本系统的操作人员，请重新登陆！")));
    EXPECT_THAT(office.rows("select * from [操作人员]"), SizeIs(1));
}

} // namespace velmora::test
