/*
 * Shows a short description of the program in a read-only box, with a heading above and a close
 * button below. All the text is set in the constructor.
 */
#include "admin/xtjs.h"

#include "shell/banner.h"

namespace velmora {

using namespace ui;

TxtjsForm::TxtjsForm()
    : Dialog("xtjsForm", "软件简介")
{
    MemoBox& description = memo("Memo1").readOnly().toned(Tone::Tip).toned(Tone::Large).lines(7);
    // Keeping the bar on show fixes the width left for the text, whatever its length.
    description.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    description.load(QString("    ") + programTitle
                     + "是为房产中介公司和房产经纪人设计的管理软件，集房源管理、客户管理、房屋买卖、房屋租赁、"
                       "员工管理和业务统计于一体。从登记房源和客户，到自动匹配、跟进提醒、签约成交和提成结算，"
                       "门店的日常业务都可以在这里完成。系统界面直观，操作简单，无需培训即可使用。");
    setBody(
        {
            centred({label("房产中介管理系统介绍", "Label1", Tone::Heading)}),
            description,
            buttonRow({closeButton("BitBtn1", "关闭")}),
        },
        480);
}

} // namespace velmora
