#pragma once

#include "db/connection.h"
#include "os/folders.h"

#include <QDate>

namespace velmora::bench {

/// How much an office holds. The same sizes and seed give the same rows.
struct OfficeSize {
    int employees = 24;
    int properties = 3000;
    int customers = 3000;
    int propertyFollowUps = 9000;
    int customerFollowUps = 6000;
    int calls = 2000;
    int contracts = 300;
    int reminders = 60;
    quint64 seed = 1;
    QDate until = QDate::currentDate(); ///< The last day of business; the records span the days before it.
    int days = 730;

    bool operator==(const OfficeSize&) const = default;
};

/// Reads "--properties 100000 --seed 7 --until 2024-03-15" and the like. Throws on what it cannot read.
OfficeSize readOfficeSize(const QStringList& arguments);

/// The options that readOfficeSize reads, each with its default: "[--properties 3000]" and the like.
QStringList officeSizeOptions();

/// Fills the data file of a connection, a copy of the data file as it ships, in one transaction: the company,
/// departments and staff, then properties, customers, their follow-ups, calls, contracts with their shares, and
/// reminders. Every value is one that the program's own windows could have stored.
void fillOffice(db::Connection& connection, const OfficeSize& size);

/// Lays out a program folder around a fresh copy of the data file as it ships, and fills it. The file is opened
/// with the folder's database password. Throws if the folder has a data file already.
void makeOffice(const os::ProgramFolder& folder, const QString& shippedDataFile, const OfficeSize& size);

} // namespace velmora::bench
