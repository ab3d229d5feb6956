/*
 * Covers the photo boxes of the property editor: choosing a file, previewing it, clearing it and
 * opening it in a window of its own. The fixture logs in and opens the editor before each test.
 * Tests write image files into the office folder, hand a path to the file dialog through browse(),
 * and recognise the picture in the preview by its size. Missing and unreadable files must be
 * reported without disturbing what is shown.
 */
#include "support/forms.h"
#include "ui/picture.h"

#include <QDir>
#include <QScreen>
#include <QtEndian>

namespace velmora::test {

namespace {

class Photos : public ProgramTest {
protected:
    QString picture(const QString& name, QSize size)
    {
        // A QImage built from a size starts with uninitialised pixels, hence the fill before
        // saving.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(office.path(name)));
        return office.path(name);
    }

    // Sets the answer of the file dialog before the click that asks for it. An empty path stands
    // for a cancelled dialog, which leaves the box as it was.
    void browse(const QString& button, const QString& path)
    {
        fileToChoose = path;
        editor.click(button);
    }

    QSize previewed() const { return editor.find<ui::PictureBox>("Image1").picture().size(); }

    // Members are initialised in the order of declaration, so the login has to stay above the
    // editor that depends on it.
    const Window desktop = logIn();
    const Window editor = open("ToolButton1");
};

} // namespace

TEST_F(Photos, ThePreviewFollowsWhatIsBrowsedPreviewedAndCleared)
{
    const QString hall = picture("客厅.jpg", {40, 30});
    const QString plan = picture("户型图.bmp", {20, 50});
    const QString icon = picture("门牌.ico", {32, 32});
    browse("SpeedButton4", hall);
    browse("SpeedButton8", icon);
    browse("SpeedButton12", plan);
    browse("SpeedButton4", {});
    EXPECT_THAT(editor.texts({"Edit23", "Edit24", "Edit25", "Edit26", "Edit27"}),
                ElementsAre(hall, "", icon, "", plan));
    EXPECT_EQ(previewed(), QSize(20, 50));
    EXPECT_THAT(fileRequests.first().filter, AllOf(Holds("*.jpg"), Holds("*.bmp"), Holds("*.ico")));

    // Previews the hall again, then clears the plan: its box empties, but the preview keeps 40 by
    // 30 because it shows another picture. Only clearing the hall itself empties the preview.
    editor.click("SpeedButton5");
    editor.click("SpeedButton18");
    EXPECT_EQ(editor.text("Edit27"), "");
    EXPECT_EQ(previewed(), QSize(40, 30));
    editor.click("SpeedButton14");
    EXPECT_TRUE(previewed().isEmpty());

    editor.click("SpeedButton9");
    editor.close();
    open("ToolButton1");
    EXPECT_TRUE(previewed().isEmpty());
}

TEST_F(Photos, AreLookedForInTheDocumentsFolderOrAtHomeWithoutOne)
{
    const QString home = office.path("home");
    QDir().mkpath(home);
    // Asked before the Documents folder exists, so the dialog has to start in the home folder. The
    // order of the two halves matters.
    browse("SpeedButton4", {});
    EXPECT_EQ(fileRequests.last().folder, home);
    QDir().mkpath(home + "/Documents");
    browse("SpeedButton4", {});
    EXPECT_EQ(fileRequests.last().folder, home + "/Documents");
}

TEST_F(Photos, OpenAtTheirOwnSizeAsFarAsTheScreenAllows)
{
    browse("SpeedButton4", picture("small.jpg", {400, 300}));
    editor.doubleClick("Image1");
    const Window photo = front();
    EXPECT_EQ(photo.caption(), "房产图片");
    EXPECT_EQ(photo.widget().frameSize(), QSize(400, 300));
    photo.close();

    // 2000 by 1500 is scaled by 0.512 to 1024 by 768, which keeps the 4:3 shape. The handle from
    // the first opening serves again.
    browse("SpeedButton4", picture("large.jpg", {2000, 1500}));
    editor.doubleClick("Image1");
    EXPECT_EQ(photo.widget().frameSize(), QSize(1024, 768));
    EXPECT_TRUE(photo.widget().screen()->geometry().contains(photo.widget().frameGeometry()));
}

TEST_F(Photos, AMissingOneIsReported)
{
    editor.click("SpeedButton5");
    editor.doubleClick("Image1");
    EXPECT_THAT(messages(), ElementsAre(notice("请选择图片路径！"), notice("该房产图片不存在！")));

    browse("SpeedButton4", picture("moved.jpg", {40, 30}));
    // The file disappears after it was chosen, so the box still holds a path. The preview button
    // tells this from an empty box, while the double click gives the same notice for both.
    QFile::remove(fileToChoose);
    editor.click("SpeedButton5");
    editor.doubleClick("Image1");
    EXPECT_THAT(messages(), ElementsAre(notice("图片路径不存在！"), notice("该房产图片不存在！")));
}

TEST_F(Photos, AnUnreadableOneIsReportedAndLeavesThePreviewAlone)
{
    browse("SpeedButton4", picture("good.jpg", {40, 30}));
    QByteArray huge = readFile(picture("tiny.bmp", {4, 4}));
    // A BMP header holds the width at byte 18 and the height at byte 22, both little-endian. The 4
    // by 4 file now claims 15000 by 15000, or 900 MB at four bytes a pixel, with almost no data
    // behind it.
    for (const int widthThenHeight : {18, 22})
        qToLittleEndian<qint32>(15000, huge.data() + widthThenHeight);
    // fileToChoose is still good.jpg here, since picture() only writes a file and does not change
    // the choice.
    const std::map<QString, QByteArray> files{
        {"damaged.jpg", readFile(fileToChoose).left(60)}, {"empty.jpg", ""}, {"huge.bmp", huge}, {"text.ico", "合同"}};

    for (const auto& [name, bytes] : files) {
        writeFile(office.path(name), bytes);
        browse("SpeedButton6", office.path(name));
        EXPECT_THAT(messages(),
                    ElementsAre(error("无法显示图片 " + office.path(name) + "\n文件已损坏、太大，或者不是图片。")));
        EXPECT_EQ(previewed(), QSize(40, 30));
    }

    // The picture in the preview was fine when it was read, and is damaged now.
    const QString good = editor.text("Edit23");
    const auto damaged = error("无法显示图片 " + good + "\n文件已损坏、太大，或者不是图片。");
    writeFile(good, "合同");
    editor.click("SpeedButton5");
    editor.doubleClick("Image1");
    EXPECT_THAT(messages(), ElementsAre(damaged, damaged));
    EXPECT_EQ(front().name(), "fyxxForm");
    EXPECT_EQ(previewed(), QSize(40, 30));
}

} // namespace velmora::test
