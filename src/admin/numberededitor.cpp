/*
 * Guards the key of a row: the number can be typed only for a new row, and a number already taken
 * is refused on saving.
 */
#include "admin/numberededitor.h"

namespace velmora {

using namespace ui;

TextBox& NumberedEditor::numberBox(const QString& column, const QString& parameter)
{
    return text("Edit1", column + "：", column, parameter)
        .withInputMethod()
        .required(column + "不能为空！")
        .bindTo(m_number);
}

void NumberedEditor::prepare(const std::optional<db::Record>&)
{
    m_number->setEnabled(FAddMode);
}

void NumberedEditor::completeValues(db::Values& values)
{
    // Checked only when adding, since a row being changed would find its own number.
    if (FAddMode && isTaken(values))
        refuse(*m_number, "重复的" + m_number->title() + "！");
}

} // namespace velmora
