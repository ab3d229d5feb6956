/*
 * Edits one follow-up of a property or a customer, new or existing. Both entry points note the
 * caller, the mode and the two flags, fill the inputs and show the window. Saving gathers the
 * inputs and that noted state into named values for one SQL statement, then signals the caller and
 * the record number so that the right list can reload.
 */
#include "property/fygjxx.h"

#include "ui/lists.h"

namespace velmora {

using namespace ui;

namespace {

// The names behind the colons are the keys that save() puts into its values; rename them only
// together.
constexpr auto updateFollowUp
    = "update [房源跟进] set [跟进时间]=:gjsj,[跟进人]=:gjr,[跟进方式]=:gjfs,[跟进内容]=:gjnr,[联系方式]=:lxfs,"
      "[提醒类型]=:txlx,[提醒日期]=:txrq,[提醒时间]=:txsj,[需要提醒]=:xytx,[出租]=:cz,[出售]=:cs where [编号]=:bh";

} // namespace

TfygjxxForm::TfygjxxForm(TvelmoraDMForm& dm, TxzgwForm& employees)
    : Dialog("fygjxxForm", "跟进信息")
    , m_dm(dm)
    , m_reminder(new ReminderRow("ComboBox2"))
{
    EnterToNextControl();
    // Date and time are two inputs on the one column 跟进时间. Neither has a parameter name, since
    // save() joins them.
    const Item contact = form({
        {text("Edit1", "房源编号：").labelNamed("Label1").disabled().bindTo(m_number),
         row({grow(date("DateEdit1", "跟进时间：", "跟进时间").labelNamed("Label2").bindTo(m_day)),
              timeOfDay("MaskEdit1", "跟进时间").titled("跟进时间").bindTo(m_time)})},
        {choice("ComboBox1", "跟进方式：", "跟进方式", "gjfs")
             .labelNamed("Label3")
             .FillLookupCombo({dm.ADODS_list, "跟进方式"}),
         employees.serve(TxzgwForm::Target::FollowUp, text("Edit2", "跟进员工：", "跟进人", "gjr"), "选择跟进员工")
             .labelNamed("Label4")
             .required("跟进员工不能为空！")
             .bindTo(m_employee)},
        {memo("Memo1", "跟进内容：", "跟进内容", "gjnr")
             .labelNamed("Label5")
             .withInputMethod()
             .lines(6)
             .required("跟进内容不能为空！")},
    });
    setBody(
        {
            group("GroupBox1", "跟进信息", contact),
            flag("CheckBox1", "需要提醒", "需要提醒", "xytx"),
            group("GroupBox2", {},
                  row({m_reminder->typeBox().labelNamed("Label6"), gap(), m_reminder->labelled("Label7")})),
            buttonRow({button("BitBtn1", "保存", [this] { save(); }), closeButton("BitBtn2")}),
        },
        580);
}

void TfygjxxForm::PrepareNewFollowUp(Caller caller, const db::Dataset& list)
{
    FCaller = caller;
    const auto owner = list.current();
    // The notice must not return, because the row is dereferenced right after it.
    if (!owner)
        stopWithNotice("请先选择" + subject().noun + "！");
    FAddMode = true;
    takeFlags(*owner);
    fields().reset();
    m_reminder->ShowReminderControls();
    present(owner->text(subject().key));
}

void TfygjxxForm::LoadFollowUpEditor(Caller caller, const db::Dataset& list)
{
    FCaller = caller;
    const db::Record followUp = currentOrStop(m_dm.*subject().followUps);
    // Taken from the follow-up and not from the list, so the window names the right record even if
    // the list stands on another.
    const QString number = followUp.text(subject().key);
    FAddMode = false;
    FEditKey = followUp.whole("编号");
    // The follow-up's own flags are the fallback; they are replaced below by the owner's present
    // ones only if the list still stands on that owner.
    FRentFlag = followUp.flag("出租");
    FSaleFlag = followUp.flag("出售");
    // The keyboard may have moved the list on, and another record's flags are not this follow-up's.
    if (const auto owner = list.current(); owner && owner->text(subject().key) == number)
        takeFlags(*owner);
    fields().load(followUp);
    m_reminder->load(followUp);
    present(number);
}

// The owner's flag columns are named by its subject, while a follow-up stores both flags under 出租
// and 出售.
void TfygjxxForm::takeFlags(const db::Record& owner)
{
    FRentFlag = owner.flag(subject().terms.rentFlag);
    FSaleFlag = owner.flag(subject().terms.saleFlag);
}

void TfygjxxForm::present(const QString& number)
{
    // Set at every showing, as the same window serves subjects with different keys. The number box
    // is also where save() gets the record's number from.
    m_number->captionLabel()->setText(subject().key + "：");
    m_number->load(number);
    showModal();
}

void TfygjxxForm::save()
{
    // Runs first, so nothing is stored while the employee or the content is missing.
    fields().requireInput();
    db::Values values = fields().values();
    values["gjsj"] = m_day->value().text() + ' ' + m_time->value().text();
    m_reminder->addValues(values);
    // Looked up by the employee's name at each save; an employee without a result gives an empty
    // text.
    values["lxfs"] = telephoneOfEmployee(m_dm, m_employee->trimmed()).value_or("");
    // Both keys are emptied before the subject's own is filled in. In the other order the number
    // would be wiped.
    values["fybh"] = values["khbh"] = "";
    values[subject().keyParameter] = m_number->trimmed();
    values["cz"] = FRentFlag;
    values["cs"] = FSaleFlag;
    values["bh"] = FEditKey;

    m_dm.ADOQ_change.store(FAddMode ? insertFollowUp : updateFollowUp, values);
    accept();
    // Sent only after the store, so that a desk reloading in answer reads the saved row.
    emit saved(FCaller, m_number->trimmed());
}

} // namespace velmora
