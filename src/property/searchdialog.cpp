/*
 * Collects the conditions of an advanced search and puts them on a list as one filter. A derived
 * dialog calls kindBox() and setInputs() while it is built, and names the target through list().
 * After that present() opens it afresh, and search() sets the filter, closes the dialog and tells
 * those who registered with afterSearch().
 */
#include "property/searchdialog.h"

#include "property/xzss.h"

namespace velmora {

using namespace ui;

SearchDialog::SearchDialog(const QString& name, const QString& caption)
    : Dialog(name, caption)
{
    EnterToNextControl();
}

void SearchDialog::setInputs(std::vector<Items> lines, const QString& nameBox, const QString& addressBox)
{
    Items facilities;
    for (const QString& facility : basicFacilities) {
        // The size is read before the box is added, so the names run from "CheckBox1" upwards.
        facilities.push_back(flag(QString("CheckBox%1").arg(facilities.size() + 1), facility).narrows([=](const auto&) {
            return db::contains("基础设施", facility);
        }));
    }
    lines.push_back({row(facilities)});
    lines.push_back({text(nameBox, "物业名称").withInputMethod().narrows(db::contains, "物业名称")});
    lines.push_back({text(addressBox, "具体地址").withInputMethod().narrows(db::contains, "具体地址")});
    setBody({group("GroupBox1", "查询条件", form(lines)),
             buttonRow({button("BitBtn1", "确定", [this] { search(); }), closeButton("BitBtn2")})},
            680);
}

ChoiceBox& SearchDialog::kindBox(const QString& rentFlag, const QString& saleFlag)
{
    // The rent flag must come first, because present() and price() take index 0 for renting.
    return choice("ComboBox1", "交易类型").offers({rentFlag, saleFlag}).bindTo(m_kind);
}

Field::Condition SearchDialog::price(db::Filter (*test)(const QString&, const db::Value&), const QString& rentColumn,
                                     const QString& saleColumn) const
{
    // The kind of deal is read when the condition is evaluated, not when the input is built, so a
    // later change of kind still picks the right column. The names are captured by copy, as the
    // arguments are gone by then.
    return [=, this](const db::Value& bound) {
        return test(m_kind->currentIndex() == 0 ? rentColumn : saleColumn, bound);
    };
}

void SearchDialog::afterSearch(const db::Dataset& list, const Handler& handler)
{
    on(*this, &SearchDialog::searched, [&list, handler](const db::Dataset* narrowed) {
        // One dialog can serve several lists, so a handler runs only for its own.
        if (narrowed == &list)
            handler();
    });
}

void SearchDialog::present(Kind kind)
{
    fields().reset();
    // Has to follow the reset, which would otherwise undo the choice.
    m_kind->setCurrentIndex(int(kind));
    showModal();
}

void SearchDialog::search()
{
    // The text of the kind is the name of its yes/no column, so "出租" keeps the records to let.
    list().setFilter(db::isSet(m_kind->currentText()) & fields().filter());
    accept();
    emit searched(&list());
}

} // namespace velmora
