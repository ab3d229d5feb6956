#include "support/window.h"

#include "ui/messages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gmock/gmock.h>

namespace velmora::test {

namespace {

struct Seen {
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString painted;
    int buttons = 0;
};

/// Shows the real box, reads it as a user would see it, and answers with its first button.
Seen showAndRead(const ui::Message& message)
{
    Seen seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.caption = box->windowTitle();
        seen.icon = box->icon();
        seen.buttons = int(box->buttons().size());
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                seen.painted += paintedTexts(*label).join("");
        }
        box->buttons().first()->click();
    });
    ui::showMessage(message);
    return seen;
}

} // namespace

TEST(MessageBoxes, ShowTheirTextAsTypedWithTheIconAndButtonsOfTheirKind)
{
    using Kind = ui::Message::Kind;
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

} // namespace velmora::test
