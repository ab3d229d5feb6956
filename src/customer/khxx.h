#pragma once

#include "property/subjecteditor.h"
#include "property/xzss.h"
#include "shell/rights.h"

namespace velmora {

/// The customer editor: the one place where a whole row of 客户信息 is written.
class TkhxxForm : public SubjectEditor {
public:
    TkhxxForm(TvelmoraDMForm& dm, const Rights& rights, TxzgwForm& employees, TxzssForm& facilities);

    void PrepareNewCustomer(EditorCaller caller);

    /// Opens on the customer of the list's current row. An operator without the right to confidential data does not
    /// see that tab, and a save writes it back as it was.
    void LoadCustomerEditor(const db::Dataset& list, EditorCaller caller);

private:
    /// A range of the demand, which is stored twice: as two numbers, and as the text "a-b".
    struct Range {
        ui::TextBox* lower;
        ui::TextBox* upper;
        QString textParameter;
    };

    ui::Page demandPage(TvelmoraDMForm& dm, TxzssForm& facilities);
    ui::Item wishes();
    ui::Item demandRange(ui::TextBox& lower, ui::TextBox& upper, const QString& textParameter);
    void addDerivedValues(db::Values& values) override;

    const Rights& m_rights;
    std::vector<Range> m_ranges;
    ui::TextBox* m_lastYear = nullptr;
};

} // namespace velmora
