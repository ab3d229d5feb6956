/*
 * Shows the properties of a period and prints them as a list or as cards. Everything works on the
 * one dataset ADOQ_mdzt: the period bar queries it, the area tree and the pair of rent and sale
 * boxes filter it, and both reports are given it.
 */
#include "property/mdzt.h"

#include "property/fyxxreport.h"
#include "shell/printing.h"
#include "shell/subject.h"
#include "ui/grid.h"
#include "ui/search.h"

namespace velmora {

using namespace ui;

TmdztForm::TmdztForm(TvelmoraDMForm& dm)
    : Dialog("mdztForm", "门店招贴单")
    , m_dm(dm)
    , m_areas(new Tree("TreeView1", 140, [this](const Tree::Node& area) { showArea(area); }))
    , m_offer(&ExclusiveFlagFilter(dm.ADOQ_mdzt, {"CheckBox1", "只显示出租信息", db::isSet("出租")},
                                   {"CheckBox2", "只显示出售信息", db::isSet("出售")}))
{
    db::Dataset& list = dm.ADOQ_mdzt;
    // Reads m_bar only when a search runs, so it can be made here, before bindTo sets the pointer
    // below.
    const auto search = [this, &list] { m_bar->query(list); };
    const Item offers = column({
        toolBar("Panel1",
                {
                    toolButton("SpeedButton2", "打印列表", [&list] { PrintListReport(TfyxxreportForm(), list); }),
                    toolButton("SpeedButton3", "打印出租单", [this] { printCards(TmdztreportForm::Kind::Rent); }),
                    toolButton("SpeedButton4", "打印出售单", [this] { printCards(TmdztreportForm::Kind::Sale); }),
                }),
        periodBar({PeriodBar::Span::Last30Days, PeriodBar::Over::Dates},
                  {
                      searchBox("Edit1", "房源信息：", properties.terms.searchColumns, search)
                          .labelNamed("Label30")
                          .hint("房源编号、置业顾问、物业名称、具体地址、业主姓名、业主电话"),
                      searchButton("SpeedButton5", search),
                      m_offer,
                  })
            .bindTo(m_bar),
        grid("DBGrid1", list, {100, 70, 80, 90, 80, 70, 70, 70, 70, 70, 130, 200, 70, 70}),
    });
    setBody({row({group("GroupBox1", "房源区域", m_areas), grow(offers)})}, listSize);
    allowMaximizing();
}

void TmdztForm::present()
{
    fields().reset();
    // The areas are read at each opening, so that changes to the lookup list show up in the tree.
    m_areas->setGroups({{"所有区域", Lookup{m_dm.ADODS_list, "所处区域"}.entries()}});
    // Follows the reset, so that it reads the starting period and an untouched search box.
    m_bar->query(m_dm.ADOQ_mdzt);
    showModal();
}

void TmdztForm::showArea(const Tree::Node& area)
{
    // The group node 所有区域 stands for no restriction, hence the empty filter. A node below it
    // filters by its caption, which is the text stored in the column.
    m_dm.ADOQ_mdzt.setFilter(area.isGroup ? db::Filter() : db::equals("所处区域", area.caption));
}

void TmdztForm::printCards(TmdztreportForm::Kind kind)
{
    // The index follows the order in which the constructor names the boxes: 0 is rent, 1 is sale.
    // The tick comes before the preview so that the cards cover only properties offered that way,
    // and it stays set afterwards.
    m_offer->tick(kind == TmdztreportForm::Kind::Rent ? 0 : 1);
    preview(TmdztreportForm(kind, readCompany(m_dm)), m_dm.ADOQ_mdzt);
}

} // namespace velmora
