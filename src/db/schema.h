#pragma once

#include "db/connection.h"

#include <QMap>

namespace velmora::db {

/// The tables of the data file as it ships, each with its columns in their order.
const QMap<QString, QStringList>& shippedSchema();

/// Refuses a file that lacks a table that the shipped data file has, or a column of one. More are allowed: the program
/// names every column that it reads.
void requireSchema(Connection& connection);

} // namespace velmora::db
