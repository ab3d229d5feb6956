/*
 * Stores a signed or amended contract along with what depends on it: the states of property and
 * customer, and the shares of the staff. storeDeal writes all of it in one transaction, using one
 * map of values whose keys are the parameter names of the SQL texts. latestContract and sharesOf
 * read a stored deal back, and NewContractNumber supplies the number that storeDeal gives to a new
 * one.
 */
#include "deals/contract.h"

#include "db/dates.h"
#include "deals/money.h"
#include "os/clock.h"
#include "property/numbering.h"
#include "shell/subject.h"
#include "ui/lists.h"

namespace velmora {

namespace {

// A parameter added here needs a key of the same name in the contract's values, either from the
// caller or from completed.
constexpr auto insertContract
    = "insert into [签约信息] ([租售],[房源编号],[物业名称],[业主姓名],[客户类型],[客户编号],[客户姓名],[联系手机],"
      "[联系电话],[身份证号],[联系地址],[合同编号],[交易金额],[付款方式],[客户佣金],[业主佣金],[佣金总额],[提成比例],"
      "[提成总额],[备注],\n[置业顾问],[物业用途],[面积],[签约日期],[合同到期日],[签约月份])"
      " values(:zs,:fybh,:wymc,:yzxm,:khlx,:khbh,:khxm,:lxsj,:lxdh,:sfzh,:lxdz,:htbh,:jyje,:fkfs,:khyj,:yzyj,:yjze,"
      ":tcbl,:tcze,:bz,:zygw,:wyyt,:mj,:qyrq,:htdq,:qyyf)";

// Sets every column that the insert fills except 合同编号, which only picks the row. A column added to
// one statement belongs in the other as well.
constexpr auto updateContract
    = "update [签约信息] set [租售]=:zs,[房源编号]=:fybh,[物业名称]=:wymc,[业主姓名]=:yzxm,[客户类型]=:khlx,"
      "[客户编号]=:khbh,[客户姓名]=:khxm,[联系手机]=:lxsj,[联系电话]=:lxdh,[身份证号]=:sfzh,[联系地址]=:lxdz,"
      "[交易金额]=:jyje,[付款方式]=:fkfs,\n[客户佣金]=:khyj,[业主佣金]=:yzyj,[佣金总额]=:yjze,[提成比例]=:tcbl,"
      "[提成总额]=:tcze,[备注]=:bz,[置业顾问]=:zygw,[物业用途]=:wyyt,[面积]=:mj,[签约日期]=:qyrq,[合同到期日]=:htdq,"
      "[签约月份]=:qyyf where [合同编号]=:htbh";

constexpr auto insertShare
    = "insert into [签约提成] ([房源编号],[员工编号],[合同编号],[交易类型],[此单佣金],[此单总提成],[分成比例],"
      "[分成金额],[分成说明],[提成时间],[操作员])"
      " values(:fybh,:ygbh,:htbh,:jylx,:cdyj,:ztc,:fcbl,:fcje,:fcsm,:tcsj,:czy)";

// Adds what comes from the property and the calendar. It works on its own copy, so the caller's
// deal stays as it was, and it runs for new and amended contracts alike, which both get today as
// 签约日期.
db::Values completed(db::Values contract, const db::Record& property, QDate today)
{
    contract["zygw"] = property.text("置业顾问");
    contract["wyyt"] = property.text("物业用途");
    contract["mj"] = property.number("建筑面积");
    contract["qyrq"] = today;
    contract["qyyf"] = db::monthText(today);
    // A sale ends on the day it is signed, whatever date was passed in; other deals keep their
    // htdq.
    if (contract["zs"].text() == saleDeal)
        contract["htdq"] = today;
    return contract;
}

/// The registered customer whom a stored contract names, if it names one.
QString registeredCustomerOf(db::Dataset& change, const db::Value& contractNumber)
{
    // A contract with a customer of another type gives no row, and so an empty number, which
    // storeDeal takes as nobody to release.
    const db::Rows contract
        = change.read("select [客户编号] from [签约信息] where [合同编号]=:htbh and [客户类型]=:khlx",
                      {{"htbh", contractNumber}, {"khlx", registeredCustomer}});
    return contract.isEmpty() ? QString() : contract.first()->text("客户编号");
}

/// A customer whom no contract names any more is signed no longer: he is given the state of a new customer, the
/// first of 客户状态, unless the state has been changed by hand since.
void releaseCustomer(db::Dataset& change, const QString& customerNumber)
{
    const db::Values customer{{"khbh", customerNumber}, {"khlx", registeredCustomer}};
    // This sees the contracts as they stand after the update, so one other contract that names the
    // customer is enough to keep his state.
    if (!change.read("select 1 from [签约信息] where [客户编号]=:khbh and [客户类型]=:khlx", customer).isEmpty())
        return;
    // If 客户状态 has no rows, the customer is given an empty state.
    const db::Rows states = change.read("select [名称] from [客户状态]");
    change.execute("update [客户信息] set [当前状态]=:dqzt where [客户编号]=:khbh and [当前状态]=:yqy",
                   {{"khbh", customerNumber},
                    {"dqzt", states.isEmpty() ? QString() : states.first()->text("名称")},
                    {"yqy", customers.terms.dealtState}});
}

} // namespace

QString NewContractNumber(TvelmoraDMForm& dm, QDate day)
{
    // Shares are dated by the moment they were stored, no earlier than the day in their contract's number. The
    // number that a new customer is given is typed over at will, and finds nothing: it does not count.
    return DaySerialNumber(dm, "KH", {{"签约信息", "合同编号"}, {"签约提成", "合同编号", "[提成时间]>=:day"}}, day);
}

// The highest number counts as the latest. Numbers are compared as text, so this holds only while
// their text order is their order in time. A property without contracts gives nothing.
std::optional<db::Record> latestContract(TvelmoraDMForm& dm, const QString& propertyNumber)
{
    dm.ADOQ_qyfybhxx.open({{"fybh", propertyNumber}});
    std::optional<db::Record> latest;
    for (const db::Record& contract : dm.ADOQ_qyfybhxx.rows()) {
        if (!latest || contract.text("合同编号") > latest->text("合同编号"))
            latest = contract;
    }
    return latest;
}

QList<Share> sharesOf(TvelmoraDMForm& dm, const db::Record& contract)
{
    dm.ADOQ_qytcxx.open({{"fybh", contract.value("房源编号")}});
    QList<Share> shares;
    for (const db::Record& share : dm.ADOQ_qytcxx.rows()) {
        // The dataset is opened by property, and a property may have had several contracts, so the
        // shares of the others are left out here.
        if (share.text("合同编号") == contract.text("合同编号")) {
            // The table keeps a fraction and Share a percentage; storeDeal converts it back with
            // storedFraction.
            shares << Share{share.text("员工编号"), percentOfFraction(share.decimal("分成比例")),
                            share.decimal("分成金额"), share.text("分成说明")};
        }
    }
    return shares;
}

void storeDeal(TvelmoraDMForm& dm, const Deal& deal)
{
    // Read once, so that the number, the dates of the contract and the time of the shares agree
    // even if midnight passes meanwhile.
    const QDateTime now = os::now();
    db::Dataset& change = dm.ADOQ_change;
    // Needs a current property, and is done before the transaction, so a stop for lack of one
    // leaves nothing to undo.
    db::Values contract = completed(deal.contract, ui::currentOrStop(dm.ADODS_cjgl), now.date());

    dm.mainADOC.transaction([&] {
        if (deal.isNew) {
            // The number shown since the editor opened may have been taken, or be yesterday's.
            contract["htbh"] = NewContractNumber(dm, now.date());
            change.store(insertContract, contract);
            // Only a new deal changes the state of the property.
            dm.ADODS_cjgl.post({{"当前状态", properties.terms.dealtState}});
        } else {
            // Has to be read before the update, which overwrites the customer's number.
            const QString named = registeredCustomerOf(change, contract["htbh"]);
            change.store(updateContract, contract);
            // The old shares are all removed and the current ones inserted below, so a share
            // dropped in the editor disappears too.
            change.execute("delete from [签约提成] where [房源编号]=:fybh and [合同编号]=:htbh", contract);
            // Comes after the update, or the search for other contracts would still find this one
            // under the old customer. If a contract passes from customer A to customer B, A is
            // released here and B is marked as dealt below; if A stays, nothing is released.
            if (!named.isEmpty() && !(deal.hasRegisteredCustomer && contract["khbh"].text() == named))
                releaseCustomer(change, named);
        }
        if (deal.hasRegisteredCustomer) {
            // Done for amended contracts too, since the customer may be one whom the contract did
            // not name before.
            change.execute("update [客户信息] set [当前状态]=:dqzt where [客户编号]=:khbh",
                           {{"dqzt", customers.terms.dealtState}, {"khbh", contract["khbh"]}});
        }
        for (const Share& share : deal.shares) {
            // Each share repeats the number and totals of its contract. The number is taken from
            // `contract`, not from `deal`, because a new deal has been given another one above.
            change.store(insertShare, {{"fybh", contract["fybh"]},
                                       {"ygbh", share.employee},
                                       {"htbh", contract["htbh"]},
                                       {"jylx", contract["zs"]},
                                       {"cdyj", contract["yjze"]},
                                       {"ztc", contract["tcze"]},
                                       {"fcbl", storedFraction(share.percent)},
                                       {"fcje", share.amount},
                                       {"fcsm", share.note},
                                       {"tcsj", now},
                                       {"czy", deal.operatorName}});
        }
    });
}

} // namespace velmora
