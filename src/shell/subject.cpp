/*
 * Describes properties and customers by the same set of captions, column names and datasets, so
 * that one piece of code can handle both.
 */
#include "shell/subject.h"

#include "shell/values.h"
#include "ui/lists.h"

namespace velmora {

const Subject properties{
    .noun = "房源",
    .key = "房源编号",
    .keyParameter = "fybh",
    .nameColumn = "业主姓名",
    .placeColumn = "具体位置",
    .terms = {
        .rentFlag = "出租",
        .saleFlag = "出售",
        .dealtState = dealtProperty,
        .expiredState = expiredProperty,
        .searchColumns = {"房源编号", "置业顾问", "物业名称", "具体地址", "业主姓名", "联系电话", "联系手机"},
        .searchHint = "房源编号、置业顾问、物业名称、具体地址、业主姓名、联系电话",
    },
    .byNumber = &TvelmoraDMForm::ADOQ_fybhxx,
    .followUps = &TvelmoraDMForm::ADOQ_fygj,
    .followUpsOfPeriod = &TvelmoraDMForm::ADOQ_fygjcx,
};

const Subject customers{
    .noun = "客户",
    .key = "客户编号",
    .keyParameter = "khbh",
    .nameColumn = "客户姓名",
    .placeColumn = "联系地址",
    .terms = {
        .rentFlag = "求租",
        .saleFlag = "求购",
        .dealtState = signedCustomer,
        .expiredState = expiredCustomer,
        .searchColumns = {"客户编号", "置业顾问", "物业名称", "具体地址", "客户姓名", "联系电话", "联系手机"},
        .searchHint = "客户编号、置业顾问、物业名称、具体地址、客户姓名、联系电话",
    },
    .byNumber = &TvelmoraDMForm::ADOQ_khbhxx,
    .followUps = &TvelmoraDMForm::ADOQ_khgj,
    .followUpsOfPeriod = &TvelmoraDMForm::ADOQ_khgjcx,
};

// Takes the key from the list's current row and reads the record afresh by it, since a list may
// select only some of the columns.
db::Record Subject::readCurrent(TvelmoraDMForm& dm, const db::Dataset& list) const
{
    db::Dataset& one = dm.*byNumber;
    // The parameter name has to match the placeholder in the statement of the dataset: fybh in
    // ADOQ_fybhxx, khbh in ADOQ_khbhxx.
    one.open({{keyParameter, ui::currentOrStop(list).value(key)}});
    return ui::currentOrStop(one);
}

} // namespace velmora
