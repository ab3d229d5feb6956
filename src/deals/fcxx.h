#pragma once

#include "deals/split.h"
#include "shell/xzgw.h"

namespace velmora {

/// Adds or changes one share of the contract being edited.
class TfcxxForm : public ui::Dialog {
public:
    TfcxxForm(TvelmoraDMForm& dm, TxzgwForm& employees);

    /// `staffTotal` is the box that shows 提成总额.
    void add(Split& split, ui::TextBox& staffTotal);
    void modify(Split& split, ui::TextBox& staffTotal);

private:
    void present(Split& split, ui::TextBox& staffTotal);
    void take();

    Split* m_split = nullptr;
    bool FAddMode = false;
    db::Decimal FCommissionTotal;
    db::Decimal FOldPercent;

    QGroupBox* m_group = nullptr;
    ui::TextBox* m_employee = nullptr;
    ui::TextBox* m_percent = nullptr;
    ui::ChoiceBox* m_note = nullptr;
};

} // namespace velmora
