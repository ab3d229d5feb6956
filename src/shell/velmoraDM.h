/*
 * Binds the datasets to one connection and gives most of them a fixed SQL statement; the rest
 * start without one. Named parameters such as :fybh get their values when a dataset is opened, as
 * the rights check and the subjects do. Statements over a period take :time1 and :time2 and
 * include both ends. Rows are read by column name, so a changed select list or alias also concerns
 * the code that reads the result. Opening a shared dataset again replaces its rows, so whatever is
 * still needed has to be taken out before.
 */
#pragma once

#include "db/dataset.h"

namespace velmora {

/// The data module: the one connection, and every dataset of the program with its statement.
/// Windows own no dataset. Two may use the same one in turn; each opens it afresh.
class TvelmoraDMForm {
public:
    // Declared before the datasets because their initialisers use it: members are constructed in
    // the order of declaration and destroyed in reverse, so the connection outlives them.
    db::Connection mainADOC;

    // Scratch datasets, and single rows by their key
    db::Dataset ADOQ_change{mainADOC};
    db::Dataset ADODS_list{mainADOC};
    db::Dataset ADOQ_fybhxx{mainADOC, "select * from [房源信息] where [房源编号]=:fybh"};
    db::Dataset ADOQ_khbhxx{mainADOC, "select * from [客户信息] where [客户编号]=:khbh"};

    // Operators and rights
    /// No row once the operator is gone; a null right where he has no row for the function.
    db::Dataset ADOQ_findgzqx{mainADOC,
                              "select [工作人员操作权限].[操作权限] from [操作人员]"
                              " left join [工作人员操作权限] on [工作人员操作权限].[操作人员]=[操作人员].[操作人员]"
                              " and [系统功能名称]=:gnmc where [操作人员].[操作人员]||''=:czry"};
    // Finds an operator by his exact name and returns his whole row; no row means that there is no
    // such operator.
    db::Dataset ADOQ_findsamery{mainADOC, "select * from [操作人员] where [操作人员]=:czry"};
    db::Dataset ADODS_gzqx{mainADOC, "select * from [操作权限集合表]"};
    // Leaves out the super user. The literal is the text of superUser in rights.h, and the two
    // have to stay the same.
    db::Dataset ADODS_gzry{mainADOC, "select [操作人员] from [操作人员] where [操作人员]<>'超级用户'"};
    // Returns only the rights that have a stored row. A function without one is absent here,
    // although the rights check grants it.
    db::Dataset ADOQ_czqx{mainADOC, "select [操作人员],[系统功能类别],[系统功能名称],[操作权限] from [工作人员操作权限]"
                                    " where [操作人员]=:czry"};

    // Lookup lists, and the lists of the pickers
    db::Dataset ADODS_fwly{mainADOC, "select * from [房屋来源]"};
    db::Dataset ADODS_fyzt{mainADOC, "select * from [房源状态]"};
    db::Dataset ADODS_wyyt{mainADOC, "select * from [物业用途]"};
    db::Dataset ADODS_wylb{mainADOC, "select * from [物业类别]"};
    db::Dataset ADODS_zxcd{mainADOC, "select * from [装修程度]"};
    db::Dataset ADODS_scqy{mainADOC, "select * from [所处区域]"};
    db::Dataset ADODS_fwlx{mainADOC, "select * from [房屋类型]"};
    db::Dataset ADODS_ptss{mainADOC, "select * from [配套设施]"};
    db::Dataset ADODS_khzt{mainADOC, "select * from [客户状态]"};
    db::Dataset ADODS_gjfs{mainADOC, "select * from [跟进方式]"};
    db::Dataset ADODS_fkfs{mainADOC, "select * from [付款方式]"};
    db::Dataset ADODS_fcsm{mainADOC, "select * from [分成说明]"};
    // The employee picker shows this list and reads 员工姓名 from its current row, so that column has
    // to stay in the select.
    db::Dataset ADODS_zygw{mainADOC, "select [员工编号],[员工姓名] from [员工信息] order by [员工编号]"};
    db::Dataset ADODS_tmpptss{mainADOC, "select * from [临时配套设施]"};

    // Lists whose statement is set by the window that shows them
    db::Dataset ADODS_mainfyxx{mainADOC};
    db::Dataset ADODS_mainfypp{mainADOC};
    db::Dataset ADODS_fyxx{mainADOC};
    db::Dataset ADODS_fypp{mainADOC};
    db::Dataset ADODS_fygjgl{mainADOC};
    db::Dataset ADODS_cjgl{mainADOC};
    db::Dataset ADODS_khxx{mainADOC};
    db::Dataset ADODS_khpp{mainADOC};
    db::Dataset ADODS_khgjgl{mainADOC};

    // Properties
    db::Dataset ADOQ_fygj{mainADOC, "select * from [房源跟进] where [房源编号]=:fybh order by [跟进时间] DESC"};
    // Follow-ups of properties and of customers share one table, and the test for a non-empty 房源编号
    // picks those of properties. A null number drops out as well, because a comparison with null
    // is never true in SQL.
    db::Dataset ADOQ_fygjcx{
        mainADOC, "select [房源编号],[跟进时间],[跟进人],[跟进方式],[跟进内容],[出租],[出售] from [房源跟进]"
                  " where [跟进时间]>=:time1 and [跟进时间]<=:time2 and [房源编号]<>'' order by [跟进时间] DESC"};
    // The state in the condition is the text of onOffer in values.h. The two prices are renamed,
    // so readers of the rows have to ask for 租价(元) and 售价(万元), not for the stored column names.
    db::Dataset ADOQ_mdzt{mainADOC,
                          "select [房源编号],[登记日期],[所处区域],[物业名称],[户型结构],[楼层/层高],[建筑面积],"
                          "[装修程度],[房型],[建成年份],[基础设施],[具体地址],[出租价格] as [租价(元)],"
                          "[出售价格(万元)] as [售价(万元)],[置业顾问],[业主姓名],[联系电话],[联系手机],[出租],[出售],"
                          "[当前状态] from [房源信息] where [当前状态]='正常状态' and [登记日期]>=:time1"
                          " and [登记日期]<=:time2 order by [登记日期]"};
    // Unlike the statement above, this one takes properties in every state, with the highest
    // number first.
    db::Dataset ADOQ_fycx{mainADOC,
                          "select [房源编号],[登记日期],[房产来源],[业主姓名],[当前状态],[所处区域],[物业名称],"
                          "[建筑面积],[房型],[楼层/层高],[置业顾问],[物业用途],[物业类别],[户型结构],[装修程度],"
                          "[建成年份],[具体地址],[联系电话],[具体位置],[出租],[出售] from [房源信息]"
                          " where [登记日期]>=:time1 and [登记日期]<=:time2 order by [房源编号] DESC"};

    // Customers
    db::Dataset ADOQ_khgj{mainADOC, "select * from [房源跟进] where [客户编号]=:khbh order by [跟进时间] DESC"};
    // The counterpart for customers, on the same table. A follow-up that names both a property and
    // a customer appears in both lists.
    db::Dataset ADOQ_khgjcx{
        mainADOC, "select [客户编号],[跟进时间],[跟进人],[跟进方式],[跟进内容],[出租],[出售] from [房源跟进]"
                  " where [跟进时间]>=:time1 and [跟进时间]<=:time2 and [客户编号]<>'' order by [跟进时间] DESC"};
    db::Dataset ADOQ_ldxx{mainADOC, "select * from [来电信息] where [来电时间]>=:time1 and [来电时间]<=:time2"
                                    " order by [来电时间] DESC"};
    db::Dataset ADOQ_khcx{mainADOC,
                          "select [客户编号],[登记日期],[客户来源],[当前状态],[客户姓名],[物业名称],[需求面积],"
                          "[所处区域],[物业用途],[物业类别],[房间数量],[装修程度],[置业顾问],[建成年份],[具体地址],"
                          "[联系电话],[联系地址],[求租],[求购] from [客户信息] where [登记日期]>=:time1"
                          " and [登记日期]<=:time2 order by [客户编号] DESC"};
    // Bound to no period and no state, so every customer can be picked.
    db::Dataset ADODS_xzkh{mainADOC,
                           "select [客户编号],[当前状态],[客户姓名],[登记日期],[置业顾问],[联系电话],[联系手机],"
                           "[联系地址] from [客户信息] order by [客户编号] DESC"};

    // Deals and commissions
    db::Dataset ADOQ_qycx{mainADOC,
                          "select [合同编号],[租售],[房源编号],[物业名称],[业主姓名],[客户编号],[客户姓名],[物业用途],"
                          "[面积],[置业顾问],[签约日期],[合同到期日] from [签约信息] where [签约日期]>=:time1"
                          " and [签约日期]<=:time2 order by [合同编号] DESC"};
    db::Dataset ADODS_tmpqytc{mainADOC, "select * from [临时签约提成]"};
    // Selected by the property and not by the contract, so the shares of several contracts on one
    // property come back together.
    db::Dataset ADOQ_qytcxx{mainADOC, "select * from [签约提成] where [房源编号]=:fybh"};
    db::Dataset ADOQ_qyfybhxx{mainADOC, "select * from [签约信息] where [房源编号]=:fybh"};
    // Reminders are follow-ups whose 需要提醒 is set; a null there counts as not set. The person who
    // followed up appears as 提醒对象 and the content as 提醒内容.
    db::Dataset ADOQ_txgl{mainADOC,
                          "select [编号],[跟进人] as [提醒对象],[联系方式],[提醒类型],[提醒日期],[提醒时间],"
                          "[跟进内容] as [提醒内容] from [房源跟进] where [提醒日期]>=:time1 and [提醒日期]<=:time2"
                          " and [需要提醒]<>0 order by [提醒日期] DESC"};
    db::Dataset ADOQ_tcmx{mainADOC, "select * from [签约提成] where [提成时间]>=:time1 and [提成时间]<=:time2"
                                    " order by [提成时间] DESC"};
    db::Dataset ADODS_tchz{mainADOC, "select * from [提成汇总] order by [员工编号]"};
    // The row of a single employee from the table that ADODS_tchz lists in full.
    db::Dataset ADOQ_tchzxx{mainADOC, "select * from [提成汇总] where [员工编号]=:ygbh"};
    // Joins each contract to its shares by the contract number. A contract comes back once for
    // each matching share, so an employee with two shares in it sees it twice. The period applies
    // to 提成时间, while the order follows 签约日期. Columns that both tables have need their table name
    // in front.
    db::Dataset ADOQ_tchzmx{
        mainADOC, "select [签约信息].[合同编号],[租售],[签约信息].[房源编号],[物业名称],[业主姓名],[客户编号],"
                  "[客户姓名],[物业用途],[面积],[置业顾问],[签约日期],[合同到期日] from [签约信息],[签约提成]"
                  " where [签约信息].[合同编号]=[签约提成].[合同编号] and [员工编号]=:ygbh"
                  " and [提成时间]>=:time1 and [提成时间]<=:time2 order by [签约日期] DESC"};

    // Administration
    db::Dataset ADODS_ygxx{mainADOC, "select * from [员工信息] order by [员工编号]"};
    // The number is matched without regard to the case of ASCII letters, so a001 finds A001.
    db::Dataset ADOQ_ygbhxx{mainADOC, "select * from [员工信息] where [员工编号]=:ygbh collate nocase"};
    db::Dataset ADODS_bmxx{mainADOC, "select * from [部门信息]"};
    db::Dataset ADODS_htyb{mainADOC, "select * from [合同样本]"};

    // Statistics, each over the days from :time1 to :time2
    db::Dataset ADOQ_fwlytj{mainADOC, "select [房产来源] as [房屋来源],count([房产来源]) as [数量] from [房源信息]"
                                      " where [登记日期]>=:time1 and [登记日期]<=:time2 group by [房产来源]"};
    // count over a column skips nulls, so records without a state form a group of their own with
    // the quantity 0, however many there are. The other counts below work the same way.
    db::Dataset ADOQ_fyzttj{mainADOC, "select [当前状态] as [房源状态],count([当前状态]) as [数量] from [房源信息]"
                                      " where [登记日期]>=:time1 and [登记日期]<=:time2 group by [当前状态]"};
    db::Dataset ADOQ_wyyttj{mainADOC,
                            "select [物业用途],count([物业用途]) as [数量] from [房源信息] where [登记日期]>=:time1"
                            " and [登记日期]<=:time2 group by [物业用途]"};
    db::Dataset ADOQ_wylbtj{mainADOC,
                            "select [物业类别],count([物业类别]) as [数量] from [房源信息] where [登记日期]>=:time1"
                            " and [登记日期]<=:time2 group by [物业类别]"};
    db::Dataset ADOQ_scqytj{mainADOC,
                            "select [所处区域],count([所处区域]) as [数量] from [房源信息] where [登记日期]>=:time1"
                            " and [登记日期]<=:time2 group by [所处区域]"};
    // The stored 租售状态 appears in the result as 出租出售, which is the name to read it by.
    db::Dataset ADOQ_czcstj{mainADOC, "select [租售状态] as [出租出售],count([租售状态]) as [数量] from [房源信息]"
                                      " where [登记日期]>=:time1 and [登记日期]<=:time2 group by [租售状态]"};
    db::Dataset ADOQ_khlytj{mainADOC,
                            "select [客户来源],count([客户来源]) as [数量] from [客户信息] where [登记日期]>=:time1"
                            " and [登记日期]<=:time2 group by [客户来源]"};
    db::Dataset ADOQ_khzttj{mainADOC, "select [当前状态] as [客户状态],count([当前状态]) as [数量] from [客户信息]"
                                      " where [登记日期]>=:time1 and [登记日期]<=:time2 group by [当前状态]"};
    // Counts the same column as ADOQ_wyyttj but in the customer table, where it states what is
    // wanted; hence the other caption.
    db::Dataset ADOQ_xqyttj{mainADOC, "select [物业用途] as [需求用途],count([物业用途]) as [数量] from [客户信息]"
                                      " where [登记日期]>=:time1 and [登记日期]<=:time2 group by [物业用途]"};
    db::Dataset ADOQ_xqlbtj{mainADOC, "select [物业类别] as [需求类别],count([物业类别]) as [数量] from [客户信息]"
                                      " where [登记日期]>=:time1 and [登记日期]<=:time2 group by [物业类别]"};
    db::Dataset ADOQ_xqqytj{mainADOC, "select [所处区域] as [需求区域],count([所处区域]) as [数量] from [客户信息]"
                                      " where [登记日期]>=:time1 and [登记日期]<=:time2 group by [所处区域]"};
    db::Dataset ADOQ_qzqgtj{mainADOC, "select [租购状态] as [求租求购],count([租购状态]) as [数量] from [客户信息]"
                                      " where [登记日期]>=:time1 and [登记日期]<=:time2 group by [租购状态]"};
    // Groups by two columns, so an adviser with properties in two states gets two rows. The result
    // column 员工编号 carries what 置业顾问 holds.
    db::Dataset ADOQ_fysltj{mainADOC,
                            "select [置业顾问] as [员工编号],[租售状态],count([租售状态]) as [数量] from [房源信息]"
                            " where [登记日期]>=:time1 and [登记日期]<=:time2 group by [置业顾问],[租售状态]"};
    db::Dataset ADOQ_kysltj{mainADOC,
                            "select [置业顾问] as [员工编号],[租购状态],count([租购状态]) as [数量] from [客户信息]"
                            " where [登记日期]>=:time1 and [登记日期]<=:time2 group by [置业顾问],[租购状态]"};
    // Counts contracts by the day of signing, not of registration. The quantity is called 成交数量
    // here, not 数量 as in the two statements above.
    db::Dataset ADOQ_cjsltj{
        mainADOC, "select [置业顾问] as [员工编号],[租售] as [租售状态],count([租售]) as [成交数量]"
                  " from [签约信息] where [签约日期]>=:time1 and [签约日期]<=:time2 group by [置业顾问],[租售]"};
    // A day without a registration has no row; whoever needs a gapless series has to fill in the
    // zeros.
    db::Dataset ADOQ_rzfytj{mainADOC,
                            "select [登记日期],count([登记日期]) as [数量] from [房源信息] where [登记日期]>=:time1"
                            " and [登记日期]<=:time2 group by [登记日期]"};
    // The period still filters by day while the groups are months. From 2024-03-15 to 2024-04-30,
    // the row for March counts only the registrations from the 15th on.
    db::Dataset ADOQ_yzfytj{mainADOC,
                            "select [登记月份],count([登记月份]) as [数量] from [房源信息] where [登记日期]>=:time1"
                            " and [登记日期]<=:time2 group by [登记月份]"};
    db::Dataset ADOQ_rzkytj{mainADOC,
                            "select [登记日期],count([登记日期]) as [数量] from [客户信息] where [登记日期]>=:time1"
                            " and [登记日期]<=:time2 group by [登记日期]"};
    db::Dataset ADOQ_yzkytj{mainADOC,
                            "select [登记月份],count([登记月份]) as [数量] from [客户信息] where [登记日期]>=:time1"
                            " and [登记日期]<=:time2 group by [登记月份]"};
    // sum skips nulls, and a day on which every amount is null yields null instead of 0. Days
    // without a contract have no row.
    db::Dataset ADOQ_ryyetj{mainADOC, "select [签约日期] as [日期],sum([佣金总额]) as [金额(元)] from [签约信息]"
                                      " where [签约日期]>=:time1 and [签约日期]<=:time2 group by [签约日期]"};
    // As with the monthly counts, a period that begins or ends within a month gives only a part of
    // that month's sum.
    db::Dataset ADOQ_yyyetj{mainADOC, "select [签约月份] as [月份],sum([佣金总额]) as [金额(元)] from [签约信息]"
                                      " where [签约日期]>=:time1 and [签约日期]<=:time2 group by [签约月份]"};
};

} // namespace velmora
