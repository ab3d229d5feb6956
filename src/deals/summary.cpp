/*
 * Replaces the contents of 提成汇总 with sums over a period's shares. The shares are read through
 * ADOQ_tcmx, added up in memory by employee and by kind of deal, and then inserted one row per
 * employee. The table is emptied first, so an employee without a share in the period has no row.
 */
#include "deals/summary.h"

#include "deals/contract.h"
#include "ui/lists.h"

namespace velmora {

namespace {

constexpr auto insertSums
    = "insert into [提成汇总] ([员工编号],[出售数量],[出售佣金],[出售提成],[出租数量],[出租佣金],[出租提成],"
      "[总交易数量],[总佣金],[总提成]) values(:ygbh,:cssl,:csyj,:cstc,:czsl,:czyj,:cztc,:jysl,:zyj,:ztc)";

// Counts shares, not contracts: an employee with two shares in one contract gets 2 here.
struct Sums {
    int count = 0;
    db::Decimal commission;
    db::Decimal pay;
};

struct EmployeeSums {
    Sums sales;
    Sums lettings;
};

// A sale with commission 1000 and pay 300 and a letting with 200 and 50 stay apart here; the
// caller adds them up to 2, 1200 and 350.
std::map<QString, EmployeeSums> addUp(const db::Rows& shares)
{
    const QString employeeColumn = "员工编号";
    const QString kindColumn = "交易类型";
    const QString commissionColumn = "此单佣金";
    const QString payColumn = "分成金额";

    std::map<QString, EmployeeSums> byEmployee;
    for (const db::Record& share : shares) {
        EmployeeSums& employee = byEmployee[share.text(employeeColumn)];
        // Whatever is not a sale counts as a letting, an empty kind included.
        Sums& sums = share.text(kindColumn) == saleDeal ? employee.sales : employee.lettings;
        ++sums.count;
        sums.commission += share.decimal(commissionColumn);
        sums.pay += share.decimal(payColumn);
    }
    return byEmployee;
}

// Takes the rows out before it closes the dataset, which the window of share details lists too.
db::Rows sharesIn(db::Dataset& list, const ui::Period& period, const db::Filter& filter)
{
    list.close();
    list.setFilter(filter);
    list.open(period.SetDayRange());
    db::Rows shares = list.rows();
    ui::CloseListDatasets({&list});
    return shares;
}

} // namespace

void rebuildCommissionSummary(TvelmoraDMForm& dm, const ui::Period& period, const db::Filter& filter)
{
    // TtchzForm::rebuild() calls this inside a transaction of its own on the same connection, so
    // the two nest.
    dm.mainADOC.transaction([&] {
        emptyCommissionSummary(dm);
        for (const auto& [employee, sums] : addUp(sharesIn(dm.ADOQ_tcmx, period, filter))) {
            const auto& [sales, lettings] = sums;
            dm.ADOQ_change.store(insertSums, {{"ygbh", employee},
                                              {"cssl", sales.count},
                                              {"csyj", sales.commission},
                                              {"cstc", sales.pay},
                                              {"czsl", lettings.count},
                                              {"czyj", lettings.commission},
                                              {"cztc", lettings.pay},
                                              {"jysl", sales.count + lettings.count},
                                              {"zyj", sales.commission + lettings.commission},
                                              {"ztc", sales.pay + lettings.pay}});
        }
    });
}

void emptyCommissionSummary(TvelmoraDMForm& dm)
{
    dm.ADOQ_change.execute("delete from [提成汇总]");
}

} // namespace velmora
