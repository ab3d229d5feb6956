/*
 * Builds the sheet of the customer editor and supplies the two statements that store a customer. A
 * box carries its column and the name of its SQL parameter, so the sheet and the statements are
 * tied together by those names. Values that no single box holds are added by addDerivedValues at
 * each save, from the ranges noted while the sheet was built. Both ways of opening fill the boxes
 * first and show the window last.
 */
#include "customer/khxx.h"

#include "customer/record.h"
#include "os/clock.h"

namespace velmora {

using namespace ui;

namespace {

// The 41 columns and 41 parameters pair up by position. The parameter names must also equal those
// given to the boxes and in addDerivedValues. khbh, djrq and djyf belong to no box on this sheet.
constexpr auto insertCustomer
    = "insert into [客户信息] ([客户编号],[登记日期],[客户来源],[当前状态],[置业顾问],[物业名称],[物业用途],[物业类别],"
      "[装修程度],[具体地址],[所处区域],[房屋类型],[房间数量],[需求面积],[建成年份],[基础设施],[配套设施],[求租],"
      "[求租价格],[求租说明],[求购],[求购价格(万元)],[求购说明],[客户信息],[客户姓名],[联系电话],[联系手机],"
      "[联系地址],[备注说明],[求租价格1],[求租价格2],[求购价格1],[求购价格2],[建成年份1],[建成年份2],[房间数量1],"
      "[房间数量2],[建筑面积1],[建筑面积2],[登记月份],[租购状态])"
      " values(:khbh,:djrq,:khly,:dqzt,:zygw,:wymc,:wyyt,:wylb,:zxcd,:jtdz,:scqy,:fwlx,:fjsl,:xqmj,:jcnf,:jcss,"
      ":ptss,:qz,:qzjg,:qzsm,:qg,:qgjg,:qgsm,:khxx,:khxm,:lxdh,:lxsj,:lxdz,:bzsm,:qzjg1,:qzjg2,:qgjg1,:qgjg2,"
      ":jcnf1,:jcnf2,:fjsl1,:fjsl2,:jzmj1,:jzmj2,:djyf,:zgzt)";

// The customer number only finds the row. The registration date and month are not in the list, so
// a change leaves them as first stored.
constexpr auto updateCustomer
    = "update [客户信息] set [客户来源]=:khly,[当前状态]=:dqzt,[置业顾问]=:zygw,[物业名称]=:wymc,[物业用途]=:wyyt,"
      "[物业类别]=:wylb,[装修程度]=:zxcd,[具体地址]=:jtdz,[所处区域]=:scqy,[房屋类型]=:fwlx,[房间数量]=:fjsl,"
      "[需求面积]=:xqmj,[建成年份]=:jcnf,[基础设施]=:jcss,[配套设施]=:ptss,[求租]=:qz,[求租价格]=:qzjg,"
      "[求租说明]=:qzsm,[求购]=:qg,[求购价格(万元)]=:qgjg,[求购说明]=:qgsm,[客户信息]=:khxx,[客户姓名]=:khxm,"
      "[联系电话]=:lxdh,[联系手机]=:lxsj,[联系地址]=:lxdz,[备注说明]=:bzsm,[求租价格1]=:qzjg1,[求租价格2]=:qzjg2,"
      "[求购价格1]=:qgjg1,[求购价格2]=:qgjg2,[建成年份1]=:jcnf1,[建成年份2]=:jcnf2,[房间数量1]=:fjsl1,"
      "[房间数量2]=:fjsl2,[建筑面积1]=:jzmj1,[建筑面积2]=:jzmj2,[租购状态]=:zgzt where [客户编号]=:khbh";

} // namespace

TkhxxForm::TkhxxForm(TvelmoraDMForm& dm, const Rights& rights, TxzgwForm& employees, TxzssForm& facilities)
    : SubjectEditor(dm, {"khxxForm", customers, NewCustomerNumber, "khxx", insertCustomer, updateCustomer})
    , m_rights(rights)
{
    // Building the pages and the terms also fills m_ranges through demandRange and binds
    // m_lastYear, so both are ready when the constructor ends.
    setSheet({
        .heading = {
            choice("ComboBox1", "客户来源：", "客户来源", "khly").FillLookupCombo({dm.ADODS_list, "房屋来源"}),
            choice("ComboBox2", "当前状态：", "当前状态", "dqzt").FillLookupCombo({dm.ADODS_list, "客户状态"}),
            consultantBox(employees, TxzgwForm::Target::Customer),
        },
        .pages = {demandPage(dm, facilities), confidentialPage("khxm", "lxdz")},
        .terms = wishes(),
    });
    // The order that the staff have in their fingers.
    orderTabs({"ComboBox6", "Edit5", "Edit6", "Edit7", "ComboBox7", "Edit10", "Edit11", "Edit12", "Edit8", "Edit9"});
    orderTabs({"CheckBox1", "Edit13", "CheckBox2", "Edit14", "Edit15", "Edit16"});
}

Page TkhxxForm::demandPage(TvelmoraDMForm& dm, TxzssForm& facilities)
{
    // One word serves as caption, column and lookup table, so this helper fits only where all
    // three agree. The boxes for source and state use differing names and are written out in the
    // heading.
    const auto wanted = [&](const QString& name, const QString& table, const QString& parameter) {
        return &choice(name, table + "：", table, parameter).FillLookupCombo({dm.ADODS_list, table, noRequirement});
    };
    // The last year is the one upper end without a fixed start value. It is bound to m_lastYear,
    // and PrepareNewCustomer puts in the current year.
    return {
        "TabSheet1", "客户需求",
        form({
            {text("Edit3", "物业名称：", "物业名称", "wymc").withInputMethod(), wanted("ComboBox3", "物业用途", "wyyt"),
             wanted("ComboBox4", "物业类别", "wylb"), wanted("ComboBox5", "装修程度", "zxcd")},
            {spanning(2, text("Edit4", "具体地址：", "具体地址", "jtdz").withInputMethod()),
             wanted("ComboBox6", "所处区域", "scqy"), wanted("ComboBox7", "房屋类型", "fwlx")},
            {demandRange(whole("Edit5", "房间数量：", "房间数量1", "fjsl1").initially("0"),
                         whole("Edit6", {}, "房间数量2", "fjsl2").initially("3").unit("房"), "fjsl"),
             demandRange(decimal("Edit7", "建筑面积：", "建筑面积1", "jzmj1").initially("0"),
                         decimal("Edit8", {}, "建筑面积2", "jzmj2").initially("200").unit("平米"), "xqmj"),
             demandRange(whole("Edit9", "建成年份：", "建成年份1", "jcnf1").initially("2000"),
                         whole("Edit10", {}, "建成年份2", "jcnf2").unit("年").bindTo(m_lastYear), "jcnf"),
             {}},
            {facilities.box(TxzssForm::Target::CustomerBasic, "Edit11", "SpeedButton2")},
            {facilities.box(TxzssForm::Target::CustomerSupporting, "Edit12", "SpeedButton3")},
        })};
}

Item TkhxxForm::wishes()
{
    // A price starts at 0, so a range left untouched gives the text "0-0" when the record is
    // saved.
    const auto price
        = [](const QString& name, const QString& caption, const QString& column, const QString& parameter) -> TextBox& {
        return decimal(name, caption, column, parameter).initially("0").wide(80);
    };
    return column({
        row({rentBox("求租房屋", "qz"), gap(),
             demandRange(price("Edit13", "求租价：", "求租价格1", "qzjg1"), price("Edit14", {}, "求租价格2", "qzjg2"),
                         "qzjg"),
             grow(text("Edit15", "元/月    求租说明：", "求租说明", "qzsm").withInputMethod())}),
        row({saleBox("求购房屋", "qg"), gap(),
             demandRange(price("Edit16", "求购价：", "求购价格1", "qgjg1"), price("Edit17", {}, "求购价格2", "qgjg2"),
                         "qgjg"),
             grow(text("Edit18", "万元     求购说明：", "求购说明", "qgsm").withInputMethod())}),
    });
}

// Lays out the pair and also notes it for saving. A pair placed with plain range() would store its
// two numbers, but its text parameter would get no value from addDerivedValues. The stored
// pointers need the boxes to live as long as the form.
Item TkhxxForm::demandRange(TextBox& lower, TextBox& upper, const QString& textParameter)
{
    m_ranges.push_back({&lower, &upper, textParameter});
    return range(lower, upper);
}

void TkhxxForm::PrepareNewCustomer(EditorCaller caller)
{
    resetForNew(caller);
    // Comes after resetForNew, so that the reset cannot undo it. An existing customer keeps the
    // stored year, as LoadCustomerEditor does not do this.
    m_lastYear->load(os::today().year());
    showModal();
}

void TkhxxForm::LoadCustomerEditor(const db::Dataset& list, EditorCaller caller)
{
    loadCurrent(list, caller);
    // The record is loaded before the page is hidden, so its boxes hold the stored values. The
    // update statement writes those columns too and would otherwise overwrite them with something
    // else.
    if (!m_rights.holds(confidentialData))
        setConfidentialPageShown(false);
    showModal();
}

void TkhxxForm::addDerivedValues(db::Values& values)
{
    // Rooms from 2 to 3 give fjsl the text "2-3"; an empty upper box gives "2-". The lists show
    // this text, while the search compares the two numbers, so both forms must be written in the
    // same save.
    for (const Range& range : m_ranges)
        values[range.textParameter] = range.lower->trimmed() + '-' + range.upper->trimmed();
    values["zgzt"] = kindText("租购");
}

} // namespace velmora
