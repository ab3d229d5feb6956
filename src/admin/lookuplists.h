#pragma once

#include "shell/values.h"
#include "shell/velmoraDM.h"

#include <array>

namespace velmora {

/// One of the tables whose values the drop-down lists offer.
struct LookupList {
    const char* table;
    db::Dataset TvelmoraDMForm::*dataset;
    /// The values that the program writes or tests: they keep their names.
    std::array<const char*, 3> fixed{};

    /// Stops with the reason when the current value is the last row of the list that holds one of the fixed names.
    /// `change` is "修改" or "删除".
    void keepFixed(TvelmoraDMForm& dm, const QString& change) const;

    /// Stops with the reason when a new value, or the current one renamed, would take a fixed name that a row of the
    /// list holds already. A name that the list lacks may be put back.
    void keepFixedUnique(TvelmoraDMForm& dm, const QString& name, bool renaming) const;
};

inline constexpr LookupList lookupLists[]{
    {"房屋来源", &TvelmoraDMForm::ADODS_fwly},
    {"房源状态", &TvelmoraDMForm::ADODS_fyzt, {onOffer, dealtProperty, expiredProperty}},
    {"物业用途", &TvelmoraDMForm::ADODS_wyyt},
    {"物业类别", &TvelmoraDMForm::ADODS_wylb},
    {"装修程度", &TvelmoraDMForm::ADODS_zxcd},
    {"所处区域", &TvelmoraDMForm::ADODS_scqy},
    {"房屋类型", &TvelmoraDMForm::ADODS_fwlx},
    {"配套设施", &TvelmoraDMForm::ADODS_ptss},
    {"客户状态", &TvelmoraDMForm::ADODS_khzt, {signedCustomer, expiredCustomer}},
    {"跟进方式", &TvelmoraDMForm::ADODS_gjfs, {byTelephone}},
    {"付款方式", &TvelmoraDMForm::ADODS_fkfs},
    {"分成说明", &TvelmoraDMForm::ADODS_fcsm, {developmentShare}},
};

} // namespace velmora
