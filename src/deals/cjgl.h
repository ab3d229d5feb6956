#pragma once

#include "deals/contractlist.h"
#include "deals/qyxx.h"
#include "deals/xzhtwb.h"
#include "property/propertydesk.h"

namespace velmora {

/// The deals window: the properties to be signed on one tab, the contracts on the other.
class TcjglForm : public ui::Dialog {
public:
    /// The dialogs that it opens.
    struct Dialogs {
        TqyxxForm& contractEditor;
        TxzhtwbForm& templates;
        TfygjxxForm& followUpEditor;
        TzsfcxForm& search;
    };

    TcjglForm(TvelmoraDMForm& dm, const Rights& rights, const os::ProgramFolder& folder, const Dialogs& dialogs);

    void present();

private:
    void sign();
    void amend();

    TvelmoraDMForm& m_dm;
    TqyxxForm& m_editor;
    PropertyDesk* m_desk = nullptr;
    ContractList* m_contracts = nullptr;
};

} // namespace velmora
