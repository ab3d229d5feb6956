#pragma once

#include "shell/velmoraDM.h"

namespace velmora {

/// One of the tables whose values the drop-down lists offer.
struct LookupList {
    const char* table;
    db::Dataset TvelmoraDMForm::*dataset;
};

inline constexpr LookupList lookupLists[]{
    {"房屋来源", &TvelmoraDMForm::ADODS_fwly}, {"房源状态", &TvelmoraDMForm::ADODS_fyzt},
    {"物业用途", &TvelmoraDMForm::ADODS_wyyt}, {"物业类别", &TvelmoraDMForm::ADODS_wylb},
    {"装修程度", &TvelmoraDMForm::ADODS_zxcd}, {"所处区域", &TvelmoraDMForm::ADODS_scqy},
    {"房屋类型", &TvelmoraDMForm::ADODS_fwlx}, {"配套设施", &TvelmoraDMForm::ADODS_ptss},
    {"客户状态", &TvelmoraDMForm::ADODS_khzt}, {"跟进方式", &TvelmoraDMForm::ADODS_gjfs},
    {"付款方式", &TvelmoraDMForm::ADODS_fkfs}, {"分成说明", &TvelmoraDMForm::ADODS_fcsm},
};

} // namespace velmora
