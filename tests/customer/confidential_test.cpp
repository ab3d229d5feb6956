/*
 * Checks that an operator without the right to confidential data meets it in no list or view, and
 * that his changes do not destroy it. All the confidential values contain the same character, 密,
 * so one search through the text of a window finds a leak in any field. The fixture first shows
 * the windows to the super user and then logs in the operator, which also covers data left over in
 * windows used before.
 */
#include "support/forms.h"

namespace velmora::test {

namespace {

/// All that the boxes and grids of a window show, on any of its tabs.
QString everythingIn(const Window& window)
{
    QStringList shown;
    for (const QWidget* control : window.widget().findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Grids are read whether they are in view or not, boxes only if isShown() says so.
        if (name.startsWith("DBGrid"))
            shown << window.rows(name);
        else if ((name.startsWith("Edit") || name.startsWith("Memo")) && window.isShown(name))
            shown << window.text(name);
    }
    return shown.join('|');
}

/// The super user has seen it all, and now an operator without the right sits at the same windows.
class ConfidentialData : public ProgramTest {
protected:
    ConfidentialData()
    {
        office.addProperty("FC202403150001",
                           {{"联系电话", "密1"}, {"联系手机", "密2"}, {"具体位置", "密3"}, {"备注说明", "密4"}});
        office.addCustomer("KH202403150001",
                           {{"联系电话", "密5"}, {"联系手机", "密6"}, {"联系地址", "密7"}, {"备注说明", "密\n8"}});
        // The list names the rights that this operator lacks.
        office.addOperator("小张", {"保密信息"});
        logIn();
        for (const char* entry : {"N8", "N10", "N16", "N12", "N14", "N17"}) {
            const Window list = open(entry);
            // Proves that these windows do show the data to someone with the right; otherwise its
            // absence later would mean nothing.
            EXPECT_THAT(everythingIn(list), Holds("密")) << entry;
            list.close();
        }
        const Window relogin = open("ToolButton9");
        relogin.fill({{"ComboBox1", "小张"}, {"Edit1", "1"}});
        relogin.click("BitBtn1");
    }
};

} // namespace

TEST_F(ConfidentialData, IsInNoListAndNoViewWithoutTheRight)
{
    EXPECT_THAT(everythingIn(mainForm()), Not(Holds("密")));
    for (const char* entry : {"N8", "N10", "N11", "N16", "N12", "N14", "N17", "N34", "N36"}) {
        const Window any = open(entry);
        // The numbers of the property and the customer share this ending. Requiring it keeps an
        // empty window from passing.
        EXPECT_THAT(everythingIn(any), AllOf(Holds("202403150001"), Not(Holds("密")))) << entry;
        any.close();
    }
    for (const char* entry : {"N8", "N12"}) {
        const Window list = open(entry);
        // The matching row itself stays listed; what the right withholds is the details.
        EXPECT_THAT(list.rows("DBGrid2"), SizeIs(1)) << entry;
        list.click("N2");
        EXPECT_THAT(messages(), ElementsAre(error("对不起，您无权进行保密信息操作！"))) << entry;
        list.close();
    }
}

TEST_F(ConfidentialData, OfAnOwnerIsInTheEditorThatModifiesHisProperty)
{
    open("N8").click("SpeedButton2");
    EXPECT_THAT(everythingIn(front()), Holds("密1"));
}

TEST_F(ConfidentialData, OfACustomerIsNeitherSeenNorLostWhenHeIsModified)
{
    const Window list = open("N12");
    list.click("SpeedButton2");
    const Window editor = front();
    EXPECT_THAT(everythingIn(editor), Not(Holds("密")));
    editor.type("Edit3", "滨江");
    // Ctrl+Tab is another way to the second tab, which has to stay closed too.
    editor.press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(editor.find("TabSheet2").isVisible());
    editor.click("BitBtn1");

    // The change of 物业名称 goes through, while the fields that the editor did not show keep their
    // stored values.
    EXPECT_THAT(office.rows("select [物业名称],[客户姓名],[联系电话],[联系手机],[联系地址],[备注说明] from [客户信息]"),
                ElementsAre("滨江|刘洋|密5|密6|密7|密\n8"));

    // The same editor now serves a new customer, so undo in its boxes must not reach back to the
    // previous one.
    list.click("SpeedButton1");
    editor.click("Memo2");
    editor.press(Qt::Key_Z, Qt::ControlModifier);
    editor.click("Edit20");
    editor.press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_THAT(everythingIn(editor), Not(Holds("密"))) << "undoing in a new customer brings the last one back";
}

} // namespace velmora::test
