#pragma once

#include "deals/split.h"
#include "shell/values.h"

#include <QDate>

namespace velmora {

/// The two kinds of deal, as 租售 and 交易类型 hold them.
inline constexpr auto saleDeal = "出售";
inline constexpr auto lettingDeal = "出租";

QString NewContractNumber(TvelmoraDMForm& dm, QDate day);

/// The contract of a property that has the highest number, if it has any.
std::optional<db::Record> latestContract(TvelmoraDMForm& dm, const QString& propertyNumber);
QList<Share> sharesOf(TvelmoraDMForm& dm, const db::Record& contract);

/// A contract as the editor hands it over.
struct Deal {
    bool isNew;
    bool hasRegisteredCustomer;
    db::Values contract; ///< By parameter; without the dates of the save and what is copied from the property.
    QList<Share> shares;
    QString operatorName;
};

/// Stores the contract of the current property of ADODS_cjgl, its shares, and the new states of the property and the
/// customer: all of that, or nothing. An amendment is dated today too. A registered customer whom an amendment no
/// longer names, and no other contract names, is signed no longer.
void storeDeal(TvelmoraDMForm& dm, const Deal& deal);

} // namespace velmora
