#pragma once

#include <QList>
#include <QString>

namespace velmora {

/// Everything that the main window offers.
enum class Entry {
    Properties,
    Deals,
    PropertyFollowUps,
    Posters,
    Customers,
    ContractQuery,
    CustomerFollowUps,
    Calls,
    PropertyQuery,
    CustomerQuery,
    Reminders,
    CommissionDetail,
    Statistics,
    CommissionSummary,
    Company,
    Staff,
    LookupLists,
    Templates,
    OperatorRights,
    Backup,
    Restore,
    Compaction,
    CleanUp,
    About,
    Introduction,
    InputMethod,
    NewProperty,
    NewCustomer,
    FollowUpQuery,
    Help,
    ChangePassword,
    Relogin,
    Exit,
    SearchForRent,
    SearchForSale,
    PrintProperties,
    ViewProperty,
    ViewCustomer,
    CustomerContact
};

struct EntryText {
    QString caption;
    QString right; ///< The function name that guards it, if any.
};

const EntryText& textOf(Entry entry);

/// A control that offers an entry, by its object name.
struct Offer {
    QString name;
    Entry entry;
};

/// A menu, and the group of the navigation bar that mirrors it.
struct EntryGroup {
    QString name;
    QString caption;
    QList<Offer> items;
};

const QList<EntryGroup>& entryGroups();

} // namespace velmora
