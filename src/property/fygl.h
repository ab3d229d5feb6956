/*
 * Supplies the steps that the shared management window leaves open. Its buttons, clicks and match
 * menu end in the overrides here, which pass the work to the editor or the detailed search, or
 * emit a signal.
 */
#pragma once

#include "property/fyxx.h"
#include "property/managementwindow.h"
#include "property/zsfcx.h"

namespace velmora {

/// The property management window.
class TfyglForm : public ManagementWindow {
    Q_OBJECT

public:
    TfyglForm(TvelmoraDMForm& dm, const Rights& rights, TfyxxForm& editor, TzsfcxForm& search, TkhbmxxForm& viewer);

signals:
    /// The operator wants to see the current customer of ADODS_fypp.
    void customerWanted();

private:
    // Both editor calls name this window as the caller: ManagementWindow reloads its list only
    // after a save that carries this value.
    void add() override { m_editor.PrepareNewProperty(EditorCaller::ManagementWindow); }
    void modify() override { m_editor.LoadPropertyEditor(m_dm.ADODS_fyxx, EditorCaller::ManagementWindow); }
    void searchInDetail() override { m_search.PreparePropertyQuery(TzsfcxForm::Mode::Management); }
    void viewMatch() override { emit customerWanted(); }
    void showClickedRow() override { showCurrentRow(); }

    TvelmoraDMForm& m_dm;
    TfyxxForm& m_editor;
    TzsfcxForm& m_search;
};

} // namespace velmora
