/*
 * Edits one reminder in a dialog. RowEditor runs the insert or the update with the values of the
 * boxes, each under its parameter name, such as gjr. The two overrides deal with what has no such
 * box: the reminder's type and time, and the fixed values of a new row.
 */
#include "deals/txxx.h"

#include "os/clock.h"
#include "property/fygjxx.h"
#include "shell/values.h"

#include <QGroupBox>

namespace velmora {

using namespace ui;

namespace {

// Has no parameter for the fixed values that completeValues() adds, so a changed row keeps its
// own.
constexpr auto updateReminder = "update [房源跟进] set [跟进人]=:gjr,[跟进内容]=:gjnr,[联系方式]=:lxfs,"
                                "[提醒类型]=:txlx,[提醒日期]=:txrq,[提醒时间]=:txsj where [编号]=:bh";

} // namespace

TtxxxForm::TtxxxForm(TvelmoraDMForm& dm, TxzgwForm& employees)
    : RowEditor("txxxForm", "提醒信息",
                {.scratch = dm.ADOQ_change, .insert = insertFollowUp, .update = updateReminder, .autoNumber = "编号"})
    , m_when(new ReminderRow("ComboBox1"))
{
    EnterToNextControl();
    // Declared in this order, a stored telephone is loaded over the one that the name brings.
    TextBox& employee = text("Edit1", "提醒对象：", "提醒对象", "gjr").required("提醒员工不能为空！");
    TextBox& telephone = text("Edit2", "联系电话：", "联系方式", "lxfs");
    const Item reminder = form({
        {employees.serve(TxzgwForm::Target::Reminder, employee, "查询员工"), telephone},
        {memo("Memo1", "提醒内容：", "提醒内容", "gjnr").withInputMethod().lines(6).required("提醒内容不能为空！")},
        {row({m_when->typeBox()})},
        {m_when->labelled()},
    });
    setBody({group("GroupBox1", "提醒信息", reminder), saveAndCancel()}, 500);

    // The handler outlives the constructor, so what it captures by reference must too: a plain
    // local variable would dangle. An empty or unknown name leaves the telephone as it is.
    on(employee, &QLineEdit::textChanged, [&] {
        if (const auto found = employee.isGiven() ? telephoneOfEmployee(dm, employee.trimmed()) : std::nullopt)
            telephone.load(*found);
    });
}

void TtxxxForm::prepare(const std::optional<db::Record>& reminder)
{
    reminder ? m_when->load(*reminder) : m_when->ShowReminderControls();
}

void TtxxxForm::completeValues(db::Values& values)
{
    m_when->addValues(values);
    values.insert({{"fybh", ""},
                   {"khbh", ""},
                   {"gjsj", os::now()},
                   {"gjfs", byTelephone},
                   {"xytx", true},
                   {"cz", false},
                   {"cs", false}});
}

} // namespace velmora
