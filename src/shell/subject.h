#pragma once

#include "shell/velmoraDM.h"
#include "ui/filterbar.h"

namespace velmora {

/// Properties and customers are listed, searched, shown and followed up alike. This is all that tells them apart.
struct Subject {
    using List = db::Dataset TvelmoraDMForm::*;

    QString noun;         ///< "房源"
    QString key;          ///< The column of its number: "房源编号".
    QString keyParameter; ///< "fybh"
    QString nameColumn;   ///< Whom to ask for: "业主姓名".
    QString placeColumn;  ///< Where to find him: "具体位置".
    ui::FilterBar::Terms terms;
    List byNumber;
    List followUps;
    List followUpsOfPeriod;

    /// The whole stored record of a list's current row. Ends the handler silently if the list has no row,
    /// or the record has been deleted since.
    db::Record readCurrent(TvelmoraDMForm& dm, const db::Dataset& list) const;
};

extern const Subject properties;
extern const Subject customers;

/// The first entry of a requirement's list, and of a query's: no condition.
inline constexpr auto noRequirement = "不限";
inline constexpr auto everything = "所有";

} // namespace velmora
