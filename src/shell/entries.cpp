/*
 * Gives each command of the program its texts and arranges part of them into the main menu's
 * groups. Both tables are built on the first call and then live until the program ends, so callers
 * may hold on to the references. Buttons and menus take their captions from textOf(), which keeps
 * one command worded alike wherever it appears.
 */
#include "shell/entries.h"

#include <map>

namespace velmora {

using enum Entry;

const EntryText& textOf(Entry entry)
{
    // Uses the caption as the second text too, the name of the right. Rewording such a caption
    // therefore also changes the right that is asked for.
    const auto guarded = [](const QString& caption) { return EntryText{caption, caption}; };
    // A new Entry needs a line here, or at() throws std::out_of_range when its text is asked for.
    // Entries with a single text name no right. The two searches have captions of their own but
    // share the right 房源查询 with PropertyQuery, so whoever holds it can use all three.
    static const std::map<Entry, EntryText> texts{
        {Properties, guarded("房源管理")},
        {Deals, guarded("成交管理")},
        {PropertyFollowUps, guarded("房源跟进")},
        {Posters, guarded("门店招贴")},
        {Customers, guarded("客户管理")},
        {ContractQuery, guarded("签约查询")},
        {CustomerFollowUps, guarded("客户跟进")},
        {Calls, guarded("来电记录")},
        {PropertyQuery, guarded("房源查询")},
        {CustomerQuery, guarded("客源查询")},
        {Reminders, guarded("提醒管理")},
        {CommissionDetail, guarded("提成明细")},
        {Statistics, guarded("综合统计")},
        {CommissionSummary, guarded("提成汇总")},
        {Company, guarded("公司信息")},
        {Staff, guarded("员工管理")},
        {LookupLists, guarded("参数设置")},
        {Templates, guarded("合同样本")},
        {OperatorRights, guarded("操作权限")},
        {Backup, guarded("数据备份")},
        {Restore, guarded("数据恢复")},
        {Compaction, guarded("数据压缩")},
        {CleanUp, guarded("数据清理")},
        {About, {"版权信息"}},
        {Introduction, {"系统介绍"}},
        {InputMethod, {"设置输入法"}},
        {NewProperty, guarded("新增房源")},
        {NewCustomer, guarded("新增客户")},
        {FollowUpQuery, guarded("跟进查询")},
        {Help, {"软件帮助"}},
        {ChangePassword, {"更改密码"}},
        {Relogin, {"重新登陆"}},
        {Exit, {"退出系统"}},
        {SearchForRent, {"租房查询", "房源查询"}},
        {SearchForSale, {"买房查询", "房源查询"}},
        {PrintProperties, guarded("打印房源")},
        {ViewProperty, {"详细信息"}},
        {ViewCustomer, {"显示详细信息"}},
        {CustomerContact, {"显示保密信息"}}, // The viewer checks its own right.
    };
    return texts.at(entry);
}

// The order in the lists counts, not the number in the object name: N25 stands before N22.
// Commands such as NewProperty or Exit have texts above but belong to no group, so going through
// the groups does not reach every Entry.
const QList<EntryGroup>& entryGroups()
{
    static const QList<EntryGroup> groups{
        {"N1", "房源管理", {{"N8", Properties}, {"N9", Deals}, {"N10", PropertyFollowUps}, {"N11", Posters}}},
        {"N2", "客户管理", {{"N12", Customers}, {"N13", ContractQuery}, {"N14", CustomerFollowUps}, {"N15", Calls}}},
        {"N3",
         "内部统计",
         {{"N16", PropertyQuery},
          {"N17", CustomerQuery},
          {"N18", Reminders},
          {"N19", CommissionDetail},
          {"N20", Statistics},
          {"N21", CommissionSummary}}},
        {"N4", "基本设置", {{"N23", Company}, {"N25", Staff}, {"N22", LookupLists}, {"N24", Templates}}},
        {"N5",
         "系统维护",
         {{"N26", OperatorRights}, {"N27", Backup}, {"N28", Restore}, {"N29", Compaction}, {"N30", CleanUp}}},
        {"N6", "关于系统", {{"N31", About}, {"N33", Introduction}}},
    };
    return groups;
}

} // namespace velmora
