#pragma once

#include "property/photopage.h"
#include "property/subjecteditor.h"
#include "property/xzss.h"

namespace velmora {

/// The property editor: the one place where a whole row of 房源信息 is written.
class TfyxxForm : public SubjectEditor {
public:
    TfyxxForm(TvelmoraDMForm& dm, TxzgwForm& employees, TxzssForm& facilities, TphotoForm& fullSize);

    void PrepareNewProperty(EditorCaller caller);

    /// Opens on the property of the list's current row.
    void LoadPropertyEditor(const db::Dataset& list, EditorCaller caller);

private:
    ui::Page descriptionPage(TvelmoraDMForm& dm, TxzssForm& facilities);
    ui::Item offerTerms();
    void requireOwnInput() override;
    void addDerivedValues(db::Values& values) override;

    PhotoPage* m_photos;
    ui::TextBox* m_year = nullptr;
    std::array<ui::TextBox*, 4> m_roomCounts{};
    ui::TextBox* m_floors = nullptr;
    ui::TextBox* m_floor = nullptr;
};

} // namespace velmora
