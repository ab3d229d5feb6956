#pragma once

#include "property/reminderrow.h"
#include "shell/subject.h"
#include "shell/xzgw.h"

namespace velmora {

/// The follow-up editor, for properties and for customers.
class TfygjxxForm : public ui::Dialog {
    Q_OBJECT

public:
    enum class Caller { Nobody, Deals, PropertyFollowUps, CustomerFollowUps };

    TfygjxxForm(TvelmoraDMForm& dm, TxzgwForm& employees);

    /// A new follow-up of the list's current row.
    void PrepareNewFollowUp(Caller caller, const db::Dataset& list);

    /// The current one of the follow-ups shown beside the list.
    void LoadFollowUpEditor(Caller caller, const db::Dataset& list);

signals:
    /// `number` is that of the property or customer.
    void saved(velmora::TfygjxxForm::Caller caller, const QString& number);

private:
    const Subject& subject() const { return FCaller == Caller::CustomerFollowUps ? customers : properties; }
    void takeFlags(const db::Record& owner);
    void present(const QString& number);
    void save();

    TvelmoraDMForm& m_dm;
    Caller FCaller = Caller::Nobody;
    bool FAddMode = false;
    int FEditKey = 0;
    bool FRentFlag = false;
    bool FSaleFlag = false;

    ui::TextBox* m_number = nullptr;
    ui::DateBox* m_day = nullptr;
    ui::TimeBox* m_time = nullptr;
    ui::TextBox* m_employee = nullptr;
    ReminderRow* m_reminder;
};

/// The statement that adds a row to 房源跟进: a follow-up, or a reminder that stands alone.
inline constexpr auto insertFollowUp
    = "insert into [房源跟进] ([房源编号],[客户编号],[跟进时间],[跟进人],[跟进方式],[跟进内容],[联系方式],[提醒类型],"
      "[提醒日期],[提醒时间],[需要提醒],[出租],[出售])"
      " values(:fybh,:khbh,:gjsj,:gjr,:gjfs,:gjnr,:lxfs,:txlx,:txrq,:txsj,:xytx,:cz,:cs)";

} // namespace velmora
