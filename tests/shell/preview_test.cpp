/*
 * Checks the print preview of the property list: how it pages and zooms, that it lives apart from
 * the windows around it, and that it prints the words that it shows. The fixture fills the data
 * file and logs in; its helpers turn a painted page into sorted words and a printed one into
 * property numbers, so that both can be compared. Each test first clicks a print button in another
 * window and then takes the preview from previews(). The expected pages follow from the seeded
 * rows and change with them.
 */
#include "support/forms.h"

#include <QApplication>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

namespace velmora::test {

namespace {

/// A desktop whose list is 85 properties long: 39 on the first page, 40 on the second and 6 on the third.
/// Every seventh is for sale alone.
class PrintPreview : public ProgramTest {
protected:
    PrintPreview()
    {
        for (int serial = 1; serial <= 85; ++serial) {
            db::Values forSale{{"出租", false}, {"出售", true}};
            office.addProperty(number(serial), serial % 7 == 0 ? forSale : db::Values{});
        }
        logIn();
    }

    // Pads the serial to four digits: 7 gives FC202403150007, whose twelve digits are what
    // numbersIn() looks for.
    static QString number(int serial) { return QString("FC20240315%1").arg(serial, 4, 10, QChar('0')); }

    static QScrollArea& view(const Window& preview) { return preview.find<QScrollArea>("QRPreview1"); }

    /// The words on the page that the preview shows.
    static QStringList shownWords(const Window& preview)
    {
        // Joined and split again, a painted text of several words counts as single words, and
        // sorting drops the order of painting. The printed text can then be compared whatever its
        // order.
        QStringList words = paintedTexts(*view(preview).widget()).join(' ').split(' ', Qt::SkipEmptyParts);
        words.sort();
        return words;
    }

    /// A click that goes the way of the window system, which holds it back from a window that a modal one blocks.
    static void clickThroughTheScreen(const Window& window, const QString& name)
    {
        QWidget& control = window.find(name);
        // The event goes to the native window and not to the control, so the point has to be in
        // the window's coordinates.
        const QPoint point = control.mapTo(&window.widget(), control.rect().center());
        QTest::mouseClick(window.widget().windowHandle(), Qt::LeftButton, {}, point);
        settle();
    }

    static QStringList numbersIn(const QString& page)
    {
        QStringList numbers;
        static const QRegularExpression number("FC\\d{12}");
        for (const auto& match : number.globalMatch(page))
            numbers << match.captured();
        return numbers;
    }
};

} // namespace

TEST_F(PrintPreview, StandsBesideTheDesktopWithItsOwnRowsAndPagesAndZooms)
{
    const Window main = mainForm();
    main.click("BitBtn4");
    ASSERT_THAT(previews(), SizeIs(1));
    const Window preview = previews().first();
    EXPECT_EQ(preview.caption(), "打印预览");
    EXPECT_TRUE(preview.widget().isMaximized());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(preview.text("Position"), "第 1 页，共 3 页    66%");

    preview.find("TrackBar1").setFocus();
    for (const auto& [key, position] : std::vector<std::pair<Qt::Key, QString>>{
             {Qt::Key_Home, "66%"}, {Qt::Key_Right, "2%"}, {Qt::Key_End, "200%"}, {Qt::Key_Left, "198%"}}) {
        preview.press(key);
        EXPECT_TRUE(preview.text("Position").endsWith(position)) << preview.text("Position").toStdString();
    }
    preview.click("ToolButton3");
    EXPECT_TRUE(preview.text("Position").endsWith(" 100%"));
    // The slider stands one below the percentage here: 99 for 100%.
    EXPECT_EQ(preview.find<QSlider>("TrackBar1").value(), 99);
    // Both fits do away with sideways scrolling. The second, fitting the width alone, still
    // scrolls down; the first shows the whole page.
    for (const char* fit : {"ToolButton1", "ToolButton2"}) {
        preview.click(fit);
        EXPECT_EQ(view(preview).horizontalScrollBar()->maximum(), 0) << fit;
    }
    EXPECT_GT(view(preview).verticalScrollBar()->maximum(), 0);
    preview.click("ToolButton1");
    EXPECT_EQ(view(preview).verticalScrollBar()->maximum(), 0);

    // Each click starts from the page that the one before left. Back on page 1 and forward on page
    // 3 stay where they are.
    for (const auto& [button, page] : std::vector<std::pair<QString, int>>{{"ToolButton6", 1},
                                                                           {"ToolButton7", 2},
                                                                           {"ToolButton8", 3},
                                                                           {"ToolButton7", 3},
                                                                           {"ToolButton6", 2},
                                                                           {"ToolButton5", 1}}) {
        preview.click(button);
        EXPECT_THAT(preview.text("Position"), Holds(QString("第 %1 页，共 3 页").arg(page))) << button.toStdString();
    }

    // The desktop goes on working, and the preview keeps what it was given.
    main.type("Edit1", "没有这套房");
    main.click("SpeedButton1");
    office.execute("delete from [房源信息]");
    main.click("BitBtn4");
    ASSERT_THAT(previews(), SizeIs(2));
    // Picks the preview that is not the first one by its widget, so the order of previews() does
    // not matter.
    const Window empty = previews()[&previews()[0].widget() == &preview.widget() ? 1 : 0];
    EXPECT_EQ(empty.text("Position"), "第 1 页，共 1 页    66%");
    // The rows run from the newest number to the oldest, so number 1 stands on the last page,
    // though its record is deleted by now.
    preview.click("ToolButton8");
    EXPECT_THAT(shownWords(preview), Contains(number(1)));

    preview.click("BitBtn1");
    ASSERT_THAT(previews(), SizeIs(1));
    EXPECT_THAT(printed(),
                ElementsAre("房源信息表 房源编号 登记时间 当前状态 物业名称 户型结构 建筑面积 置业顾问 具体地址"));
}

TEST_F(PrintPreview, IsNotBlockedByTheModalWindowThatPrintedAndOutlivesIt)
{
    const Window list = open("N8");
    list.click("SpeedButton5");
    const Window preview = previews().first();
    // Held back here, the same click gets through once the list is closed. That shows that it was
    // blocked and did not just miss the box.
    clickThroughTheScreen(mainForm(), "CheckBox1");
    EXPECT_EQ(mainForm().text("CheckBox1"), "0");
    clickThroughTheScreen(preview, "ToolButton7");
    EXPECT_THAT(preview.text("Position"), Holds("第 2 页"));

    list.close();
    clickThroughTheScreen(preview, "ToolButton7");
    EXPECT_THAT(preview.text("Position"), Holds("第 3 页"));
    clickThroughTheScreen(mainForm(), "CheckBox1");
    EXPECT_EQ(mainForm().text("CheckBox1"), "1");
}

TEST_F(PrintPreview, PrintsThePagesThatItShowsOfTheRowsThatTheListShows)
{
    const Window main = mainForm();
    main.click("CheckBox1");
    main.click("BitBtn4");
    const Window preview = previews().first();
    QList<QStringList> shown;
    // One round more than there are pages: the last click forward stays on page 2, so the third
    // reading repeats the second and is dropped.
    for (int page = 1; page <= 3; ++page) {
        shown << shownWords(preview);
        preview.click("ToolButton7");
    }
    EXPECT_THAT(preview.text("Position"), Holds("共 2 页"));
    EXPECT_EQ(shown[1], shown[2]);
    shown.removeLast();

    const QStringList pages = printed();
    ASSERT_THAT(pages, SizeIs(2));
    QStringList rental;
    // Of 85 rows the 12 with a serial divisible by 7 are for sale alone. The other 73 fill 39
    // places on the first page and 34 on the second.
    for (int serial = 85; serial >= 1; --serial) {
        if (serial % 7 != 0)
            rental << number(serial);
    }
    EXPECT_EQ(numbersIn(pages[0]) + numbersIn(pages[1]), rental);
    EXPECT_THAT(numbersIn(pages[0]), SizeIs(39));
    EXPECT_TRUE(pages[0].startsWith("房源信息表 房源编号 登记时间"));
    EXPECT_TRUE(pages[1].startsWith("房源编号 登记时间"));
    EXPECT_THAT(pages[1], Not(Holds("房源信息表")));
    for (int page = 0; page < 2; ++page) {
        QStringList words = pages[page].split(' ');
        words.sort();
        EXPECT_EQ(words, shown[page]) << "page " << page + 1;
    }
}

} // namespace velmora::test
