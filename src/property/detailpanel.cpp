/*
 * Builds two read-only panels for one record, general details and confidential data, and fills
 * them from the current row of a list. The constructor makes the boxes and binds each to a column;
 * the window then places the panels through the two page methods. After that, show() and clear()
 * work on all boxes of a panel at once. The subject and the terms decide the column names, so the
 * same code serves properties and customers.
 */
#include "property/detailpanel.h"

namespace velmora {

using namespace ui;

const DetailPanel::Terms propertyDetail{
    .subject = properties,
    .caption = "房源详细信息",
    .rentPrice = "出租价格",
    .salePrice = "出售价格(万元)",
    .kind = "房型",
    .rooms = "户型结构",
    .area = "建筑面积",
    .floor = "楼层/层高",
};

namespace {

// Makes a box that displays a column and cannot be edited; the other overload uses the column name
// as the caption too.
TextBox& shown(const QString& name, const QString& caption, const QString& column)
{
    return text(name, caption, column).readOnly();
}

TextBox& shown(const QString& name, const QString& column)
{
    return shown(name, column, column);
}

/// "出租价格 [1500] 元/月，出租说明 [...]", or with a check box in the place of the first label.
Items priceLine(const QString& flagColumn, const QString& flagBox, TextBox& price, const QString& unit,
                const QString& note)
{
    // Without a box name the heading is a plain label. With one it is a check box that shows the
    // flag column and cannot be changed. Both end up as the caption of the whole row.
    QWidget& heading = flagBox.isEmpty() ? static_cast<QWidget&>(label(flagColumn + "价格"))
                                         : flag(flagBox, flagColumn + "，价格", flagColumn).displayOnly();
    // The note's column follows from the flag: 出租 gives 出租说明.
    return {labelledBy(heading, row({price.wide(110), shown(note, unit + flagColumn + "说明", flagColumn + "说明")}))};
}

} // namespace

// Keeps references to all but the box names, so the data module, the rights and the terms must
// outlive the panel. If flagBoxes is left out, value(0) and value(1) give empty names and both
// price lines get labels.
DetailPanel::DetailPanel(TvelmoraDMForm& dm, const Rights& rights, const Terms& terms, const QStringList& flagBoxes)
    : m_dm(dm)
    , m_rights(rights)
    , m_terms(terms)
{
    const Subject& subject = terms.subject;
    const Item left = form({
        priceLine(subject.terms.rentFlag, flagBoxes.value(0), shown("Edit3", {}, terms.rentPrice), "元/月，", "Edit4"),
        priceLine(subject.terms.saleFlag, flagBoxes.value(1), shown("Edit5", {}, terms.salePrice), "万元， ", "Edit6"),
        {shown("Edit7", "当前状态"), shown("Edit8", "置业顾问"), shown("Edit9", "建成年份")},
        {shown("Edit10", "物业名称"), shown("Edit11", "物业用途"), shown("Edit12", "物业类别")},
        {shown("Edit13", "所处区域"), shown("Edit14", "装修程度"), shown("Edit15", "房    型", terms.kind)},
        {shown("Edit16", "户型结构", terms.rooms), shown("Edit17", "建筑面积", terms.area).unit("平米"),
         shown("Edit18", "楼    层", terms.floor).bindTo(m_floor)},
    });
    const Item right = form({
        {shown("Edit19", "基础设施")},
        {shown("Edit20", "配套设施")},
        {shown("Edit21", "具体地址")},
        {memo("Memo1", "详细信息", subject.noun + "信息").readOnly()},
    });
    // The two halves share the width three to two; the spacer takes up the height that the shorter
    // left form leaves over.
    m_details = &panel({}, row({grow(column({left, spacer()}), 3), gap(), grow(right, 2)}));

    m_confidential = &panel(
        {}, form({
                {shown("Edit22", subject.nameColumn), shown("Edit23", "联系电话"), shown("Edit24", "联系手机")},
                {shown("Edit25", "具体位置", subject.placeColumn)},
                {memo("Memo2", "备注说明", "备注说明").readOnly()},
            }));
}

Page DetailPanel::confidentialPage(const QString& name) const
{
    return {name, m_terms.subject.noun + "保密信息", m_confidential};
}

void DetailPanel::clear()
{
    Fields(*m_details).reset();
    Fields(*m_confidential).reset();
}

db::Record DetailPanel::show(const db::Dataset& list)
{
    // Comes before any change to the boxes: if reading the record aborts, the panel is still as it
    // was.
    db::Record record = m_terms.subject.readCurrent(m_dm, list);
    // Emptied whatever the rights are, so that the previous record's confidential data never stays
    // beside the new details.
    Fields(*m_confidential).reset();
    Fields(*m_details).load(record);
    // Has to follow the load, which would otherwise have the last word on this box.
    if (m_terms.floor.isEmpty())
        m_floor->load(0);
    if (m_rights.holds(confidentialData))
        Fields(*m_confidential).load(record);
    // Handed back so that the caller can take the record's key from it, as showWithFollowUps()
    // does to open the follow-ups.
    return record;
}

} // namespace velmora
