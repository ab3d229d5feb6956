/*
 * Keeps the shares of the contract being edited twice: in m_shares and, row for row, in a
 * temporary table that a grid can show. Changes build a new list and go through store(), which
 * rewrites the table and then takes over the list and the percentage left.
 */
#include "deals/split.h"

#include "deals/money.h"
#include "ui/guard.h"

namespace velmora {

Split::Split(TvelmoraDMForm& dm)
    : m_dm(dm)
    , m_list(dm.ADODS_tmpqytc)
{
}

const Share& Split::current() const
{
    // An empty list has no row to index, so the action ends here.
    if (m_list.isEmpty())
        ui::stop();
    return m_shares[m_list.currentRow()];
}

void Split::start(QList<Share> shares)
{
    for (int number = 0; Share & share : shares)
        share.number = ++number;
    m_list.open();
    store(shares, 0);
}

void Split::add(Share share)
{
    const int row = int(m_shares.size());
    share.number = row + 1;
    store(m_shares + QList{share}, row);
}

void Split::replaceCurrent(Share share)
{
    share.number = current().number;
    QList<Share> shares = m_shares;
    shares[m_list.currentRow()] = share;
    store(shares, m_list.currentRow());
}

void Split::deleteCurrent()
{
    QList<Share> shares = m_shares;
    shares.remove(m_list.currentRow());
    // The selection stays on the same row or moves up to the new last one: deleting row 2 of three
    // selects min(2, 1) = 1.
    store(shares, std::min(m_list.currentRow(), int(shares.size()) - 1));
}

void Split::divide(const db::Decimal& staffTotal)
{
    QList<Share> shares = m_shares;
    for (Share& share : shares)
        share.amount = shareAmount(staffTotal, share.percent);
    store(shares, 0);
}

void Split::store(QList<Share> shares, int currentRow)
{
    QList<db::Decimal> percents;
    m_dm.mainADOC.transaction([&] {
        while (!m_list.isEmpty())
            m_list.deleteCurrent();
        m_dm.ADOQ_change.execute("delete from [临时签约提成]");
        for (const Share& share : shares) {
            m_list.append({{"序号", share.number},
                           {"员工编号", share.employee},
                           {"分成比例(%)", share.percent},
                           {"分成金额", share.amount},
                           {"说明", share.note}});
            percents << share.percent;
        }
    });
    // Reached only once the transaction is through, so a failure in it leaves m_shares and the
    // remaining percentage as they were.
    m_list.setCurrentRow(currentRow);
    m_shares = std::move(shares);
    FRemainingPercent = remainingPercent(percents);
}

} // namespace velmora
