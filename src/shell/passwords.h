#pragma once

#include "db/value.h"

namespace velmora {

/// The stored form of an operator's password: an Argon2id record with a fresh salt.
QString HashPassword(const QString& password);

/// Whether a stored password is such a record. Any other is plain text, from before there were records.
bool isHashed(const QString& stored);

/// A null, and a record that cannot be read, match nothing.
bool PasswordMatches(const QString& typed, const db::Value& stored);

} // namespace velmora
