/*
 * Builds the customer search from boxes that are each tied to a column and a comparison, and picks
 * the list that the search works on. One dialog serves two windows, and the mode tells them apart.
 */
#include "customer/khcx.h"

#include "shell/subject.h"

namespace velmora {

using namespace ui;

TkhcxForm::TkhcxForm(TvelmoraDMForm& dm)
    : SearchDialog("khcxForm", "客户查询")
    , m_dm(dm)
{
    const QStringList rooms{"室", "0", "1", "2", "3", "4", "5", "6"};
    // Each end of a range tests its own column. With an area of 80 to 120 entered, a customer
    // wanting 90 to 110 fits, but one wanting 70 to 110 does not, since 70 is below 80.
    setInputs(
        {
            {kindBox("求租", "求购"),
             choice("ComboBox2", "区域")
                 .FillLookupCombo({dm.ADODS_list, "所处区域", noRequirement})
                 .narrows(db::equals, "所处区域"),
             range(decimal("Edit1", "面积").narrows(db::atLeast, "建筑面积1"),
                   decimal("Edit2").narrows(db::atMost, "建筑面积2"))},
            {spanning(2, row({choice("ComboBox3", "户型结构").offers(rooms).wide(62).narrows(db::atLeast, "房间数量1"),
                              "—", choice("ComboBox4").offers(rooms).wide(62).narrows(db::atMost, "房间数量2")})),
             range(decimal("Edit3", "价格").narrows(price(db::atLeast, "求租价格1", "求购价格1")),
                   decimal("Edit4").narrows(price(db::atMost, "求租价格2", "求购价格2")))},
        },
        "Edit5", "Edit6");
}

void TkhcxForm::PrepareCustomerQuery(Mode mode)
{
    // Set before present, because list() reads the mode to choose the dataset.
    FQueryMode = mode;
    present(Kind::Rent);
}

db::Dataset& TkhcxForm::list() const
{
    return FQueryMode == Mode::Management ? m_dm.ADODS_khxx : m_dm.ADODS_khgjgl;
}

} // namespace velmora
