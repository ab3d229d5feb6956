/*
 * Builds a window of fixed text about the rights to the program and the ways to reach its makers.
 * Web and mail addresses are labels of their own class, which keeps the target of a click apart
 * from the text on show. A left click hands that target to openLink inside guard.
 */
#include "admin/bqxx.h"

#include "shell/banner.h"
#include "ui/messages.h"

#include <QMouseEvent>

namespace velmora {

using namespace ui;

namespace {

/// An address that a click hands to the browser or the mail program.
class Link : public QLabel {
public:
    // The label shows the bare address, and only the target takes the scheme: "a" with "mailto:"
    // is shown as "a" and opens "mailto:a". A web address brings its own scheme, so it leaves the
    // argument empty.
    Link(const QString& name, const QString& address, const QString& scheme = {})
        : QLabel(address)
        , m_target(scheme + address)
    {
        setObjectName(name);
        setCursor(Qt::PointingHandCursor);
        setTone(*this, Tone::Link);
    }

private:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            guard([this] { openLink(m_target); });
    }

    QUrl m_target;
};

Item mailbox(const QString& name, const QString& address)
{
    return new Link(name, address, "mailto:");
}

} // namespace

TbqxxForm::TbqxxForm()
    : Dialog("bqxxForm", "版权信息")
{
    PictureBox& picture = banner("Image1");
    picture.setFixedSize(500, 228);
    setBody({
        picture,
        centred({label(QString(programTitle) + "6.0版　版权归本软件的作者所有", "Label1", Tone::Key)}),
        centred({label("本软件按现状提供；复制和分发时，请遵守其所用各组件的许可条款。", "Label2", Tone::Hint)}),
        gap(),
        centred({"开发单位：（单位名称）"}),
        centred({"地址：（通信地址）　邮编：000000"}),
        centred({"电话：000-00000000　传真：000-00000000"}),
        centred({"网址：", new Link("Label9", "https://www.example.com")}),
        centred({"业务信箱：", mailbox("Label10", "sales@example.com"), mailbox("Label12", "business@example.com")}),
        centred({"技术信箱：", mailbox("Label5", "technical@example.com"), mailbox("Label6", "bugs@example.com")}),
    });
}

} // namespace velmora
