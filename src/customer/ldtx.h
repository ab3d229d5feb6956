#pragma once

#include "shell/rights.h"
#include "ui/roweditor.h"

namespace velmora {

inline const QStringList kindsOfCaller{"房源业主", "租购客户", "陌生来电", "其它来电"};

/// Enters or changes one incoming call. Its time is the moment at which the dialog opened for it.
class TldtxForm : public ui::RowEditor {
public:
    TldtxForm(TvelmoraDMForm& dm, const Rights& rights);

private:
    void prepare(const std::optional<db::Record>& call) override;
    void completeValues(db::Values& values) override;

    const Rights& m_rights;
    ui::TextBox* m_time = nullptr;
};

} // namespace velmora
