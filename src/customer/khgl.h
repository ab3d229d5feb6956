/*
 * Fills in the actions that the management window leaves open by handing each to a helper window.
 * Those helpers are shared, so the calls also say who is asking.
 */
#pragma once

#include "customer/khcx.h"
#include "customer/khxx.h"
#include "property/fyxx.h"
#include "property/managementwindow.h"

namespace velmora {

/// The customer management window.
class TkhglForm : public ManagementWindow {
public:
    TkhglForm(TvelmoraDMForm& dm, const Rights& rights, TkhxxForm& editor, TkhcxForm& search, TfyxxForm& propertyEditor,
              TkhbmxxForm& viewer);

private:
    void add() override { m_editor.PrepareNewCustomer(EditorCaller::ManagementWindow); }
    // Edits the customer in the current row of the management list.
    void modify() override { m_editor.LoadCustomerEditor(m_dm.ADODS_khxx, EditorCaller::ManagementWindow); }
    void searchInDetail() override { m_search.PrepareCustomerQuery(TkhcxForm::Mode::Management); }
    // The matches of a customer are properties, so this opens the property editor, and as Viewer.
    void viewMatch() override { m_propertyEditor.LoadPropertyEditor(m_dm.ADODS_khpp, EditorCaller::Viewer); }
    void showClickedRow() override { showSelection(); }

    TvelmoraDMForm& m_dm;
    TkhxxForm& m_editor;
    TkhcxForm& m_search;
    TfyxxForm& m_propertyEditor;
};

} // namespace velmora
