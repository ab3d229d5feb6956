#pragma once

#include "shell/velmoraDM.h"

namespace velmora {

/// One employee's part of a contract's staff commission.
struct Share {
    QString employee;
    db::Decimal percent;
    db::Decimal amount;
    QString note;
    int number = 0; ///< Given by the split. Deleting a share renumbers no other.
};

/// The shares of the contract being edited, which ADODS_tmpqytc lists.
///
/// Every running copy of the program uses the same scratch table. So each change writes it afresh, and nothing that
/// is saved is ever read back from it.
class Split {
public:
    explicit Split(TvelmoraDMForm& dm);

    const QList<Share>& shares() const { return m_shares; }
    /// The share of the list's current row. Ends the handler silently if there is none.
    const Share& current() const;
    const db::Decimal& unallocated() const { return FRemainingPercent; }

    void start(QList<Share> shares);
    void add(Share share);
    void replaceCurrent(Share share);
    void deleteCurrent();
    /// Computes every amount anew.
    void divide(const db::Decimal& staffTotal);

private:
    void store(QList<Share> shares, int currentRow);

    TvelmoraDMForm& m_dm;
    db::Dataset& m_list;
    QList<Share> m_shares;
    db::Decimal FRemainingPercent;
};

} // namespace velmora
