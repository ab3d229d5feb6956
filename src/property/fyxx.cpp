/*
 * Builds the property editor out of named inputs and adds to SubjectEditor what is particular to
 * properties: year, room counts, floors and photos. Most inputs name the column they are loaded
 * from and the statement parameter they fill. Values that combine several inputs are put together
 * in addDerivedValues, and LoadPropertyEditor takes the room layout apart again on opening. Both
 * ways of opening prepare the inputs and the photo preview first and then run the dialog modally.
 */
#include "property/fyxx.h"

#include "os/clock.h"
#include "property/numbering.h"
#include "property/roomlayout.h"

namespace velmora {

using namespace ui;

namespace {

// A parameter gets its value through its name: :fcly comes from the input declared with "fcly",
// :hxjg from addDerivedValues. Renaming one here means renaming it there and in updateProperty
// too.
constexpr auto insertProperty
    = "insert into [房源信息] ([房源编号],[登记日期],[房产来源],[当前状态],[置业顾问],[物业名称],[物业用途],[物业类别],"
      "[装修程度],[具体地址],[所处区域],[建成年份],[户型结构],[房型],[建筑面积],[楼层/层高],[基础设施],[配套设施],"
      "[出租],[出租价格],[出租说明],[出售],[出售价格(万元)],[出售说明],[房源信息],[业主姓名],[联系电话],[联系手机],"
      "[具体位置],[备注说明],[照片1],[照片2],[照片3],[照片4],[照片5],[层高],[楼层],[房间数量],[登记月份],[租售状态])"
      " values(:fybh,:djrq,:fcly,:dqzt,:zygw,:wymc,:wyyt,:wylb,:zxcd,:jtdz,:scqy,:jcnf,:hxjg,:fx,:jzmj,:lccg,:jcss,"
      ":ptss,:cz,:czjg,:czsm,:cs,:csjg,:cssm,:fyxx,:yzxm,:lxdh,:lxsj,:jtwz,:bzsm,:zp1,:zp2,:zp3,:zp4,:zp5,:cg,:lc,"
      ":fjsl,:djyf,:zszt)";

// 登记日期 and 登记月份 are left out on purpose of the set list, so changing a property keeps its
// registration day. The number only selects the row and is not changed either.
constexpr auto updateProperty
    = "update [房源信息] set [房产来源]=:fcly,[当前状态]=:dqzt,[置业顾问]=:zygw,[物业名称]=:wymc,[物业用途]=:wyyt,"
      "[物业类别]=:wylb,[装修程度]=:zxcd,[具体地址]=:jtdz,[所处区域]=:scqy,[建成年份]=:jcnf,[户型结构]=:hxjg,"
      "[房型]=:fx,[建筑面积]=:jzmj,[楼层/层高]=:lccg,[基础设施]=:jcss,[配套设施]=:ptss,[出租]=:cz,[出租价格]=:czjg,"
      "[出租说明]=:czsm,[出售]=:cs,[出售价格(万元)]=:csjg,[出售说明]=:cssm,[房源信息]=:fyxx,[业主姓名]=:yzxm,"
      "[联系电话]=:lxdh,[联系手机]=:lxsj,[具体位置]=:jtwz,[备注说明]=:bzsm,[照片1]=:zp1,[照片2]=:zp2,[照片3]=:zp3,"
      "[照片4]=:zp4,[照片5]=:zp5,[层高]=:cg,[楼层]=:lc,[房间数量]=:fjsl,[租售状态]=:zszt where [房源编号]=:fybh";

} // namespace

TfyxxForm::TfyxxForm(TvelmoraDMForm& dm, TxzgwForm& employees, TxzssForm& facilities, TphotoForm& fullSize)
    : SubjectEditor(dm, {"fyxxForm", properties, NewPropertyNumber, "fyxx", insertProperty, updateProperty})
    , m_photos(new PhotoPage(fullSize))
{
    // Building the sheet also sets m_year, m_roomCounts, m_floors and m_floor, through the bindTo
    // calls in descriptionPage. They are null until then, so this has to happen before the editor
    // is opened.
    setSheet({
        .heading = {
            choice("ComboBox1", "房产来源：", "房产来源", "fcly").FillLookupCombo({dm.ADODS_list, "房屋来源"}),
            choice("ComboBox2", "房源状态：", "当前状态", "dqzt").FillLookupCombo({dm.ADODS_list, "房源状态"}),
            consultantBox(employees, TxzgwForm::Target::Property),
        },
        .pages = {
            descriptionPage(dm, facilities),
            confidentialPage("yzxm", "jtwz", "（填入具体的楼号门牌号等信息）"),
            {"TabSheet3", "照片信息", m_photos},
        },
        .terms = offerTerms(),
    });
}

Page TfyxxForm::descriptionPage(TvelmoraDMForm& dm, TxzssForm& facilities)
{
    // Serves the inputs whose caption, column and lookup list share one name. Where they differ,
    // the input is spelled out: the column 房型, for instance, takes its entries from the list 房屋类型.
    const auto lookup = [&](const QString& name, const QString& table, const QString& parameter) {
        return &choice(name, table + "：", table, parameter).FillLookupCombo({dm.ADODS_list, table});
    };
    // These boxes name no column and no parameter, because the four counts share the one column
    // 户型结构. LoadPropertyEditor fills them and addDerivedValues writes them.
    const auto count = [](const QString& name, const QString& caption, const QString& unit) -> TextBox& {
        return whole(name, caption).titled("户型结构").initially("0").wide(36).unit(unit);
    };
    return {
        "TabSheet1", "房源情况",
        form({
            {text("Edit3", "物业名称：", "物业名称", "wymc").withInputMethod(), lookup("ComboBox3", "物业用途", "wyyt"),
             lookup("ComboBox4", "物业类别", "wylb"), lookup("ComboBox5", "装修程度", "zxcd")},
            {spanning(2, text("Edit4", "具体地址：", "具体地址", "jtdz").withInputMethod()),
             lookup("ComboBox6", "所处区域", "scqy"),
             whole("Edit5", "建成年份：", "建成年份", "jcnf").unit("年").bindTo(m_year)},
            {spanning(2, row({count("Edit6", "户型结构：", "室").bindTo(m_roomCounts[0]),
                              count("Edit7", {}, "厅").bindTo(m_roomCounts[1]),
                              count("Edit8", {}, "卫").bindTo(m_roomCounts[2]),
                              count("Edit9", {}, "阳台").bindTo(m_roomCounts[3])})),
             choice("ComboBox7", "房型：", "房型", "fx").FillLookupCombo({dm.ADODS_list, "房屋类型"}),
             decimal("Edit10", "建筑面积：", "建筑面积", "jzmj").initially("0").unit("平米")},
            {row(
                {whole("Edit11", "总 层 数：", "层高", "cg").initially("0").wide(36).unit("层，位于").bindTo(m_floors),
                 whole("Edit12", {}, "楼层", "lc").titled("楼层").initially("0").wide(36).unit("层").bindTo(m_floor)})},
            {facilities.box(TxzssForm::Target::PropertyBasic, "Edit13", "SpeedButton2")},
            {facilities.box(TxzssForm::Target::PropertySupporting, "Edit14", "SpeedButton3")},
        })};
}

Item TfyxxForm::offerTerms()
{
    // The two prices have different units: rent is in yuan a month, the sale price in 万元, so 120
    // in Edit17 stands for 1,200,000 yuan.
    return column({
        row({rentBox("此房出租", "cz"), gap(), decimal("Edit15", "出租价格：", "出租价格", "czjg").wide(100),
             text("Edit16", "元/月    出租说明：", "出租说明", "czsm")
                 .initially("出租不包括水电费用")
                 .withInputMethod()}),
        row({saleBox("此房出售", "cs"), gap(), decimal("Edit17", "出售价格：", "出售价格(万元)", "csjg").wide(100),
             text("Edit18", "万元     出售说明：", "出售说明", "cssm")
                 .initially("净价，买方负责税费")
                 .withInputMethod()}),
    });
}

void TfyxxForm::PrepareNewProperty(EditorCaller caller)
{
    resetForNew(caller);
    // The current year is only a starting value. It is loaded after the reset, so that the reset
    // cannot undo it.
    m_year->load(os::today().year());
    // The preview keeps a picture and a path apart from the inputs, and the page lives on between
    // openings. Without this the photo of the property edited last would still be on show.
    m_photos->clearPreview();
    showModal();
}

void TfyxxForm::LoadPropertyEditor(const db::Dataset& list, EditorCaller caller)
{
    // Takes the record of the current row and splits its one layout text into counts. They go to
    // the boxes by position, so the order of the bindTo calls (室, 厅, 卫, 阳台) has to agree with that
    // of SplitRoomLayout and joinRoomLayout.
    const RoomCounts counts = SplitRoomLayout(loadCurrent(list, caller).text("户型结构"));
    for (size_t kind = 0; kind < counts.size(); ++kind)
        m_roomCounts[kind]->load(counts[kind]);
    m_photos->clearPreview();
    showModal();
}

void TfyxxForm::requireOwnInput()
{
    // A new property starts with the current year, so an empty box means that the operator cleared
    // it or that the stored row has no year.
    RequireText(*m_year, "建成年份不能为空！");
}

void TfyxxForm::addDerivedValues(db::Values& values)
{
    RoomCounts counts;
    // Going through a number normalises what was typed: "03" is stored as 3.
    std::ranges::transform(m_roomCounts, counts.begin(), [](TextBox* box) { return QString::number(box->whole()); });
    values["hxjg"] = joinRoomLayout(counts);
    // Only the 室 box counts as rooms: 3室 with 2厅 gives 3, not 5.
    values["fjsl"] = m_roomCounts[0]->whole();
    // The floor comes first, although the box for the total stands first on the page: floor 5 of
    // 18 is stored as "5/18". Both numbers also go to columns of their own, 楼层 and 层高, through
    // their inputs.
    values["lccg"] = m_floor->trimmed() + '/' + m_floors->trimmed();
    values["zszt"] = kindText("租售");
}

} // namespace velmora
