#include "support/program.h"

#include <QTableView>

namespace velmora::test {

namespace {

/// Someone who works without a mouse: once a window is open, only keys reach the program.
class Keyboard : public ProgramTest {
protected:
    /// Presses Tab until the control has the focus, and names the controls that had it on the way there.
    static QStringList tabTo(const Window& window, const QString& name)
    {
        constexpr int longestWalk = 80;
        QStringList walk;
        while (window.focused() != name) {
            if (walk.size() == longestWalk)
                throw Error("Tab does not reach " + name + " in " + window.name() + ": " + walk.join(' '));
            window.press(Qt::Key_Tab);
            walk << window.focused();
        }
        return walk;
    }

    /// Once round the window with Tab, from the control that has the focus and back to it.
    static QString tabRound(const Window& window)
    {
        const QString start = window.focused();
        window.press(Qt::Key_Tab);
        QStringList walk{window.focused()};
        walk += tabTo(window, start);
        return walk.join(' ');
    }
};

} // namespace

TEST_F(Keyboard, ReachesEveryButtonByTabInTheOrderOfTheLayoutAndPressesItBySpaceOrEnter)
{
    logIn();
    const Window main = mainForm();
    EXPECT_EQ(main.focused(), "Edit1");
    EXPECT_EQ(tabRound(main), "SpeedButton1 BitBtn1 BitBtn2 BitBtn3 BitBtn4 CheckBox1 CheckBox2 CheckBox3 CheckBox4 "
                              "Edit2 CheckBox5 DBGrid1 qt_tabwidget_tabbar Memo1 "
                              "ToolButton1 ToolButton2 ToolButton4 ToolButton3 ToolButton6 ToolButton7 ToolButton9 "
                              "ToolButton10 fcOutlookBar1fcShapeBtn1 fcOutlookBar1OutlookList1Items0 "
                              "fcOutlookBar1OutlookList1Items1 fcOutlookBar1OutlookList1Items2 "
                              "fcOutlookBar1OutlookList1Items3 fcOutlookBar1fcShapeBtn2 fcOutlookBar1fcShapeBtn3 "
                              "fcOutlookBar1fcShapeBtn4 fcOutlookBar1fcShapeBtn5 fcOutlookBar1fcShapeBtn6 Edit1");

    // Enter opens a group of the navigation bar, whose entries Tab reaches next.
    tabTo(main, "fcOutlookBar1fcShapeBtn2");
    main.press(Qt::Key_Return);
    main.press(Qt::Key_Tab);
    EXPECT_EQ(main.focused(), "fcOutlookBar1OutlookList2Items0");
    main.press(Qt::Key_Enter, Qt::KeypadModifier);
    const Window customers = front();
    ASSERT_EQ(customers.name(), "khglForm");

    // A click leaves the focus where it was.
    customers.click("SpeedButton7");
    EXPECT_EQ(customers.focused(), "Edit1");
    EXPECT_EQ(tabRound(customers), "SpeedButton7 SpeedButton8 CheckBox1 CheckBox2 CheckBox4 Edit2 CheckBox5 DBGrid1 "
                                   "qt_tabwidget_tabbar Edit3 Edit4 Edit5 Edit6 Edit7 Edit8 Edit9 Edit10 Edit11 Edit12 "
                                   "Edit13 Edit14 Edit15 Edit16 Edit17 Edit18 Edit19 Edit20 Edit21 Memo1 "
                                   "SpeedButton1 SpeedButton2 SpeedButton3 SpeedButton5 SpeedButton6 Edit1");
    tabTo(customers, "SpeedButton1");
    customers.press(Qt::Key_Return);
    const Window editor = front();
    EXPECT_EQ(editor.name(), "khxxForm");
    editor.close();
    tabTo(customers, "SpeedButton6");
    customers.press(Qt::Key_Space);
    EXPECT_FALSE(customers.isOpen());
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Keyboard, PagesThePrintPreviewByEnterAndClosesItByEscape)
{
    for (int serial = 1; serial <= 40; ++serial)
        office.addProperty(QString("FC20240315%1").arg(serial, 4, 10, QChar('0')));
    logIn();
    tabTo(mainForm(), "BitBtn4");
    mainForm().press(Qt::Key_Return);
    ASSERT_THAT(previews(), testing::SizeIs(1));
    const Window preview = previews().first();
    tabTo(preview, "ToolButton7");
    preview.press(Qt::Key_Return);
    EXPECT_TRUE(preview.text("Position").startsWith("第 2 页，共 2 页")) << preview.text("Position").toStdString();
    preview.press(Qt::Key_Escape);
    EXPECT_THAT(previews(), IsEmpty());
}

TEST_F(Keyboard, FillsThePickedFieldsFromTheirPickersAndThenSaves)
{
    office.addEmployee("001", "王芳");
    office.addEmployee("002", "李强");
    logIn();
    const Window editor = open("ToolButton1");
    editor.fill({{"Edit3", "滨江花园"}, {"CheckBox1", "1"}, {"Edit15", "2400"}});
    tabTo(editor, "Edit2");

    // Tab goes on from the consultant to the button of its picker, and Enter opens it.
    editor.press(Qt::Key_Tab);
    EXPECT_EQ(editor.focused(), "SpeedButton1");
    editor.press(Qt::Key_Return);
    const Window employees = front();
    ASSERT_EQ(employees.name(), "xzgwForm");
    employees.press(Qt::Key_Down);
    tabTo(employees, "BitBtn2");
    employees.press(Qt::Key_Return);
    EXPECT_FALSE(employees.isOpen());
    EXPECT_EQ(editor.text("Edit2"), "李强");

    // F4 on a facility box opens its picker as it opens a list, and Space ticks the facility in the current row.
    tabTo(editor, "Edit13");
    editor.press(Qt::Key_F4);
    const Window facilities = front();
    ASSERT_EQ(facilities.name(), "xzssForm");
    facilities.press(Qt::Key_Down);
    facilities.press(Qt::Key_Space);
    tabTo(facilities, "BitBtn2");
    facilities.press(Qt::Key_Space);
    EXPECT_EQ(editor.text("Edit13"), "暖气;");
    tabTo(editor, "Edit14");
    editor.press(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(front().name(), "xzssForm");
    tabTo(front(), "BitBtn3");
    front().press(Qt::Key_Return);
    EXPECT_EQ(front().name(), "fyxxForm");

    editor.fill({{"Edit19", "陈建国"}, {"Edit21", "13900001111"}, {"Edit22", "3栋502"}});
    tabTo(editor, "BitBtn1");
    editor.press(Qt::Key_Return);
    EXPECT_FALSE(editor.isOpen());
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(office.rows("select [物业名称],[置业顾问],[基础设施],[配套设施] from [房源信息]"),
                ElementsAre("滨江花园|李强|暖气;|"));
}

TEST_F(Keyboard, SeesWhichGridHasTheKeysByItsFramedCurrentRow)
{
    for (const QString number : {"FC202403150001", "FC202403150002", "FC202403150003"})
        office.addProperty(number);
    const Window main = logIn();
    auto& list = main.find<QTableView>("DBGrid1");
    // The colours along the top edge of the current row, as the grid paints it.
    const auto topEdge = [&list] {
        const QModelIndex current = list.currentIndex();
        const QRect row = list.visualRect(current).united(list.visualRect(current.siblingAtColumn(3)));
        const QImage picture = list.viewport()->grab().toImage();
        QSet<QRgb> colours;
        for (int x = row.left() + 1; x < row.right(); ++x)
            colours << picture.pixel(x, row.top());
        return colours;
    };
    const QRgb frame = QColor(0x1d, 0x6a, 0x96).rgb();

    tabTo(main, "DBGrid1");
    main.press(Qt::Key_Down);
    EXPECT_EQ(list.currentIndex().row(), 1);
    EXPECT_EQ(topEdge(), QSet<QRgb>{frame});
    main.press(Qt::Key_Tab);
    EXPECT_NE(main.focused(), "DBGrid1");
    EXPECT_FALSE(topEdge().contains(frame));
}

} // namespace velmora::test
