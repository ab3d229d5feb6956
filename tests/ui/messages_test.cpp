/*
 * Checks the program's message boxes and its file dialog by letting the real ones open. A modal
 * call does not return until its window is closed, so each check first queues a zero-delay timer,
 * which fires inside the window's own event loop. The timer's lambda finds the active modal
 * widget, copies what it shows into local variables and dismisses it. The expectations run after
 * the call has returned, on those copies and not on widgets that may be gone.
 */
#include "support/window.h"

#include "ui/guard.h"
#include "ui/messages.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>

namespace velmora::test {

namespace {

struct Seen {
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString painted;
    int buttons = 0;
    int width = 0;
};

/// Shows the real box, reads it as a user would see it, and answers with its first button.
Seen showAndRead(const ui::Message& message)
{
    Seen seen;
    // This has to be queued before showMessage, which returns only once the box is answered.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.caption = box->windowTitle();
        seen.icon = box->icon();
        seen.buttons = int(box->buttons().size());
        seen.width = box->width();
        // The label that holds the icon has no text and is skipped, which leaves the labels that
        // paint words.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                seen.painted += paintedTexts(*label).join("");
        }
        // The click ends the box's event loop; without it showMessage would wait for ever.
        box->buttons().first()->click();
    });
    ui::showMessage(message);
    return seen;
}

int boldWidth(const QString& text)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(text);
}

} // namespace

TEST(MessageBoxes, ShowTheirTextAsTypedWithTheIconAndButtonsOfTheirKind)
{
    using Kind = ui::Message::Kind;
    // The tag and the entity tell plain text from rich text: a box that took this for HTML would
    // paint 王 without its tags and a bare &.
    const QString typed = "没有找到<b>王</b>&amp;这个合同文件！";
    const std::vector<std::tuple<Kind, QMessageBox::Icon, int>> kinds{
        {Kind::Error, QMessageBox::Critical, 1},
        {Kind::Notice, QMessageBox::Warning, 1},
        {Kind::Question, QMessageBox::Question, 2},
    };
    for (const auto& [kind, icon, buttons] : kinds) {
        const Seen seen = showAndRead({kind, typed});
        EXPECT_EQ(seen.caption, "提示信息");
        EXPECT_EQ(seen.icon, icon);
        EXPECT_EQ(seen.buttons, buttons);
        EXPECT_EQ(seen.painted, typed);
    }
}

TEST(MessageBoxes, LeaveTheFrameRoomForTheWholeCaptionAfterAShortText)
{
    // The frame's icon and three buttons take some 90 pixels beside the caption; "查无此人！" alone made a box
    // so narrow that the frame cut "提示信息" short.
    for (const QString& text : {QString("查无此人！"), QString("无")}) {
        // 120 covers the 90 or so pixels of the frame's icon and buttons and leaves about 30 to
        // spare.
        const Seen seen = showAndRead({ui::Message::Kind::Error, text});
        EXPECT_GE(seen.width, boldWidth(seen.caption) + 120) << text.toStdString();
    }
}

TEST(FileDialog, OpensInTheNearestFolderThatIsThereWithNoFileName)
{
    const QTemporaryDir home;
    QDir(home.path()).mkpath("合同/样本");
    // Only /合同/样本 exists under the home folder. The first case falls back to the home folder
    // itself, and the third climbs two levels, past 二〇二三 and 旧样本, to /合同.
    const std::vector<std::pair<QString, QString>> cases{
        {"/Documents", ""},
        {"/合同/样本", "/合同/样本"},
        {"/合同/旧样本/二〇二三", "/合同"},
    };
    for (const auto& [asked, opened] : cases) {
        QString folder;
        // A value other than the expected empty one, so that the test fails if the lambda finds no
        // dialog.
        QString fileName = "(none)";
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                folder = dialog->directory().absolutePath();
                fileName = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
                dialog->reject();
            }
        });
        EXPECT_THROW(ui::chooseFile({home.path() + asked}), ui::Abort);
        EXPECT_EQ(folder, home.path() + opened) << asked.toStdString();
        EXPECT_EQ(fileName, QString()) << asked.toStdString();
    }
}

} // namespace velmora::test
