/*
 * Builds the dialog for one call and the SQL that stores it. The constructor ties each input to a
 * column and to a statement parameter. prepare() and completeValues() then supply what the
 * operator does not type: the time and the operator's name.
 */
#include "customer/ldtx.h"

#include "os/clock.h"

namespace velmora {

using namespace ui;

TldtxForm::TldtxForm(TvelmoraDMForm& dm, const Rights& rights)
    : RowEditor("ldtxForm", "来电提醒",
                {
                    .scratch = dm.ADOQ_change,
                    .insert = "insert into [来电信息] ([客户类型],[客户姓名],[来电号码],[来电内容],[来电时间],[操作员])"
                              " values(:khlx,:khxm,:ldhm,:ldnr,:ldsj,:czy)",
                    .update
                    = "update [来电信息] set [客户类型]=:khlx,[客户姓名]=:khxm,[来电号码]=:ldhm,[来电内容]=:ldnr"
                      " where [编号]=:bh",
                    .autoNumber = "编号",
                })
    , m_rights(rights)
{
    EnterToNextControl();
    const Item call = form({
        {choice("ComboBox1", "客户类型：", "客户类型", "khlx").offers(kindsOfCaller),
         text("Edit1", "客户姓名：", "客户姓名", "khxm").withInputMethod().required("客户姓名不能为空！")},
        {text("Edit2", "来电号码：", "来电号码", "ldhm").required("来电号码不能为空！"),
         text("Edit3", "来电时间：", "来电时间", "ldsj").disabled().bindTo(m_time)},
        {memo("Memo1", "来电内容：", "来电内容", "ldnr").withInputMethod().keepsEnter().lines(6)},
    });
    setBody({group("GroupBox1", "来电信息", call), saveAndCancel()}, 500);
}

void TldtxForm::prepare(const std::optional<db::Record>& call)
{
    // A call passed in is being changed, and the update statement does not write its time; only a
    // new one takes the clock's.
    if (!call)
        m_time->load(os::now());
}

void TldtxForm::completeValues(db::Values& values)
{
    // The insert's :czy has no input in the form, so its value comes from here.
    values["czy"] = m_rights.OperatorName;
}

} // namespace velmora
