#pragma once

#include "db/dataset.h"

/// What every list window does with its datasets.
namespace velmora::ui {

/// A key that no stored row holds.
inline constexpr auto noKey = "XXXYYYZZZ";

/// Shows a list with its columns and without rows: one that is narrowed by a filter, or a query by its key parameter.
void EmptyGrid(db::Dataset& list);
void EmptyGrid(db::Dataset& query, const QString& keyParameter);

/// The current row. Ends the handler silently if the list is closed or empty.
db::Record currentOrStop(const db::Dataset& list);

/// Asks whether the current row is to be deleted, and ends the handler unless it is.
void askBeforeDeleting(const db::Dataset& list);

/// Deletes the current row, once the user has confirmed it.
void ConfirmDelete(db::Dataset& list);

/// Switches the filters off and closes the datasets.
void CloseListDatasets(const QList<db::Dataset*>& lists);

} // namespace velmora::ui
