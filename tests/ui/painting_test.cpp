/*
 * Checks the colours that widgets really paint, by grabbing them as images and looking at their
 * pixels. Flat areas such as backgrounds and grid lines are compared exactly at one point. Text
 * has blended edges, so its pixels are counted with a looser test of their colour. Each grab
 * settles the program first, so that it follows the last key or click.
 */
#include "support/program.h"

#include <QTableView>

namespace velmora::test {

namespace {

/// How many pixels of a part of a window have a colour.
int pixelsOf(const QImage& image, const QRect& part, const std::function<bool(QColor)>& isWanted)
{
    int count = 0;
    // The bounds are inclusive, because QRect's bottom() is top + height - 1: a part 10 pixels
    // high at 0 runs from 0 to 9.
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x)
            count += isWanted(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

QImage grabbed(QWidget& widget)
{
    settle();
    return widget.grab().toImage();
}

} // namespace

using Painting = ProgramTest;

TEST_F(Painting, MarksTheSelectedRowGreenWithRedTextAndLinesTheOthersInOrange)
{
    office.addProperty("FC202403150001");
    office.addProperty("FC202403150002");
    const Window main = logIn();
    auto& grid = main.find<QTableView>("DBGrid1");
    const QImage image = grabbed(*grid.viewport());
    // visualRect answers in the viewport's coordinates, which is why the viewport is grabbed and
    // not the whole grid.
    const QRect selected = grid.visualRect(grid.model()->index(0, 0));
    const QRect other = grid.visualRect(grid.model()->index(1, 0));

    // Three pixels inside the right edge, to miss the vertical line that is drawn on the edge
    // itself.
    EXPECT_EQ(image.pixelColor(selected.right() - 3, selected.center().y()), QColor(50, 255, 50));
    // Neither the green fill nor the orange line counts as red: the fill's red is 50, and the
    // line's green is 150, which is not below 150.
    EXPECT_GT(pixelsOf(image, selected, [](QColor pixel) { return pixel.red() > 200 && pixel.green() < 150; }), 20);
    EXPECT_EQ(image.pixelColor(other.center().x(), other.bottom()), QColor(255, 150, 50));
    EXPECT_EQ(image.pixelColor(other.right(), other.center().y()), QColor(255, 150, 50));
    EXPECT_EQ(image.pixelColor(other.right() - 3, other.center().y()), QColor(Qt::white));
}

TEST_F(Painting, ShowsTheFocusedBoxOfASmallDialogInCyanWithBlueText)
{
    logIn();
    const Window dialog = open("ToolButton6");
    dialog.type("Edit1", "123");
    // Samples near the right end, clear of the short text at the left and of the frame.
    const auto background = [&](const QString& name) {
        QWidget& box = dialog.find(name);
        return grabbed(box).pixelColor(box.width() - 6, box.height() / 2);
    };
    const auto bluePixels = [&](const QString& name) {
        QWidget& box = dialog.find(name);
        // The inset of 2 pixels keeps the frame out of the count. White and cyan both have a green
        // of 255, so neither background passes for blue text.
        return pixelsOf(grabbed(box), box.rect().adjusted(2, 2, -2, -2),
                        [](QColor pixel) { return pixel.blue() > 200 && pixel.red() < 80 && pixel.green() < 80; });
    };
    EXPECT_EQ(background("Edit1"), QColor(0, 255, 255));
    EXPECT_GT(bluePixels("Edit1"), 0);
    EXPECT_EQ(background("Edit2"), QColor(Qt::white));

    // Return moves the focus on to Edit2, so the two boxes must swap their colours.
    dialog.press(Qt::Key_Return);
    EXPECT_EQ(background("Edit1"), QColor(Qt::white));
    EXPECT_EQ(bluePixels("Edit1"), 0);
    EXPECT_EQ(background("Edit2"), QColor(0, 255, 255));
}

TEST_F(Painting, ShowsWhenTheTabsOfAnEditorHaveTheFocus)
{
    logIn();
    const Window editor = open("ToolButton1");
    QWidget& tabs = editor.find("qt_tabwidget_tabbar");
    const QImage unfocused = grabbed(tabs);
    // Enter walks from the consultant on to the tabs, as Tab does.
    for (int step = 0; editor.focused() != "qt_tabwidget_tabbar"; ++step) {
        ASSERT_LT(step, 10) << "Enter does not reach the tabs";
        editor.press(Qt::Key_Return);
    }
    EXPECT_NE(grabbed(tabs), unfocused);

    editor.press(Qt::Key_Tab);
    EXPECT_EQ(editor.focused(), "Edit3");
    EXPECT_EQ(grabbed(tabs), unfocused);
}

} // namespace velmora::test
