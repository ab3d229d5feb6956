/*
 * Supplies the inputs of the property search and decides which list it narrows. The constructor
 * hands its lines to the shared dialog, each input carrying its own condition.
 * PreparePropertyQuery() notes the mode and opens the dialog, and when the search runs the base
 * asks list() for the dataset of that mode.
 */
#include "property/zsfcx.h"

#include "property/roomlayout.h"
#include "shell/subject.h"

namespace velmora {

using namespace ui;

namespace {

/// A count is looked for together with the unit before it, so that 2 rooms are not found in "12室".
ChoiceBox& roomCount(const QString& name, int kind, const QString& caption = {})
{
    const QChar unit = roomUnits[kind];
    return choice(name, caption)
        .offers({noRequirement, "0", "1", "2", "3", "4", "5", "6"})
        .wide(62)
        .unit(unit)
        .narrows([=](const db::Value& count) {
            // Rooms come first in the text, so "2" must start it as "2室". Halls are looked for
            // behind their predecessor: "2" becomes "室2厅", which "3室12厅" does not contain. This
            // relies on the layout having no unit left out.
            return kind == 0 ? db::startsWith("户型结构", count.text() + unit)
                             : db::contains("户型结构", roomUnits[kind - 1] + count.text() + unit);
        });
}

} // namespace

TzsfcxForm::TzsfcxForm(TvelmoraDMForm& dm)
    : SearchDialog("zsfcxForm", "租售房查询")
    , m_dm(dm)
{
    // Captures by reference, which holds because it is called only inside this constructor.
    const auto lookup = [&](const QString& name, const QString& caption, const QString& table, const QString& column) {
        return &choice(name, caption)
                    .FillLookupCombo({dm.ADODS_list, table, noRequirement})
                    .narrows(db::equals, column);
    };
    // Each range is a pair of separate conditions, so either bound may be given alone. The price
    // bounds choose between the rent and the sale column by the kind of deal, while the area
    // bounds have one fixed column.
    setInputs(
        {
            {kindBox("出租", "出售"), lookup("ComboBox2", "区域", "所处区域", "所处区域"),
             range(decimal("Edit1", "面积").narrows(db::atLeast, "建筑面积"),
                   decimal("Edit2").narrows(db::atMost, "建筑面积"))},
            {spanning(2, row({roomCount("ComboBox3", 0, "房型结构"), roomCount("ComboBox4", 1),
                              roomCount("ComboBox5", 2), roomCount("ComboBox6", 3)})),
             range(decimal("Edit3", "价格").narrows(price(db::atLeast, "出租价格", "出售价格(万元)")),
                   decimal("Edit4").narrows(price(db::atMost, "出租价格", "出售价格(万元)")))},
            {lookup("ComboBox7", "物业类别", "物业类别", "物业类别"),
             row({whole("Edit5", "总层数").narrows(db::equals, "层高"),
                  whole("Edit6", "所在层数").narrows(db::equals, "楼层")}),
             lookup("ComboBox8", "房源状态", "房源状态", "当前状态")},
        },
        "Edit7", "Edit8");
}

void TzsfcxForm::PreparePropertyQuery(Mode mode, const QString& caption, Kind kind)
{
    // The mode has to be set before the dialog opens, because present() does not return until it
    // is closed and the search needs the mode meanwhile.
    FQueryMode = mode;
    setWindowTitle(caption);
    present(kind);
}

db::Dataset& TzsfcxForm::list() const
{
    const std::map<Mode, db::Dataset*> lists{
        {Mode::Management, &m_dm.ADODS_fyxx},
        {Mode::Desktop, &m_dm.ADODS_mainfyxx},
        {Mode::Deals, &m_dm.ADODS_cjgl},
        {Mode::FollowUps, &m_dm.ADODS_fygjgl},
    };
    // at() throws for a mode without an entry, so a new mode needs its list added here.
    return *lists.at(FQueryMode);
}

} // namespace velmora
