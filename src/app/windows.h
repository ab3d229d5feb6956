/*
 * Owns the windows as plain members, so that they are made together and destroyed in reverse
 * order. C++ initialises members in the order of declaration, and a window gets the helpers it
 * opens by reference; a helper therefore stands above its users. Where two windows need each
 * other, one direction is a reference and the other a signal connected in wire. The main window's
 * choices arrive in open.
 */
#pragma once

#include "admin/bqxx.h"
#include "admin/cssz.h"
#include "admin/databackup.h"
#include "admin/datarestore.h"
#include "admin/gsxx.h"
#include "admin/htyb.h"
#include "admin/sjql.h"
#include "admin/sjys.h"
#include "admin/xtjs.h"
#include "admin/yggl.h"
#include "customer/khgl.h"
#include "customer/kycx.h"
#include "customer/kygj.h"
#include "customer/ldjl.h"
#include "customer/xzkh.h"
#include "db/datafile.h"
#include "deals/cjgl.h"
#include "deals/qycx.h"
#include "deals/tchz.h"
#include "deals/tcmx.h"
#include "deals/txgl.h"
#include "deals/zhtj.h"
#include "os/folders.h"
#include "property/fycx.h"
#include "property/fygj.h"
#include "property/fygl.h"
#include "property/gjcx.h"
#include "property/mdzt.h"
#include "shell/changemm.h"
#include "shell/czysz.h"
#include "shell/login.h"
#include "shell/main.h"
#include "shell/relogin.h"
#include "shell/srf.h"

namespace velmora {

/// Every window of the program, created once, each after those that it needs; and the wires between those that may not
/// know each other.
class Windows {
public:
    // The arguments are kept as references, so the caller must keep all five alive longer than
    // this object.
    Windows(const os::ProgramFolder& folder, os::Settings& settings, TvelmoraDMForm& dm, db::DataFile& dataFile,
            Rights& rights);

    // The application shows this window and ends the run when it finishes, so it stays alive, even
    // if hidden, for the whole session.
    TLoginForm& login() { return LoginForm; }

private:
    // Called from the constructor's body, when all members exist and can be connected.
    void wire();
    void open(Entry entry);
    void openHelp() const;
    void exit();

    // These references stand above the windows because the initialisers below read them; placed
    // lower, they would be used before they are bound.
    const os::ProgramFolder& m_folder;
    os::Settings& m_settings;
    TvelmoraDMForm& m_dm;
    db::DataFile& m_dataFile;
    Rights& m_rights;

    // The shell
    TLoginForm LoginForm{m_dm, m_rights};
    TmainForm mainForm{m_dm, m_rights};
    TreloginForm reloginForm{m_dm, m_rights};
    TchangemmForm changemmForm{m_dm};
    TsrfForm srfForm{m_settings};
    TgzrysingleForm gzrysingleForm{m_dm};
    TczszForm czszForm{m_dm, m_rights, gzrysingleForm};
    // This one instance is lent to five windows below: fyxxForm, fygjxxForm, khxxForm, fcxxForm
    // and txxxForm.
    TxzgwForm xzgwForm{m_dm};
    TkhbmxxForm khbmxxForm{m_dm, m_rights};

    // Administration
    TgsxxForm gsxxForm{m_dm};
    TcsszsForm csszsForm{m_dm};
    TcsszForm csszForm{m_dm, csszsForm};
    ThtxxForm htxxForm{m_dm, m_folder};
    ThtybForm htybForm{m_dm, htxxForm};
    TbmxxForm bmxxForm{m_dm};
    TbmglForm bmglForm{m_dm, bmxxForm};
    TygxxForm ygxxForm{m_dm};
    // Needs both ygxxForm and bmglForm, and bmglForm in turn needs bmxxForm, which fixes the order
    // of these four.
    TygglForm ygglForm{m_dm, ygxxForm, bmglForm};
    TselctdirectoryForm selctdirectoryForm;
    // One notice serves the backup, restore, compaction and clean-up windows as well as the backup
    // on exit.
    TysgcForm ysgcForm;
    TbackupForm backupForm{m_dataFile, m_folder, selctdirectoryForm, ysgcForm};
    TrestoreForm restoreForm{m_dataFile, m_folder, ysgcForm};
    TsjysForm sjysForm{m_dataFile, ysgcForm};
    TsjqlForm sjqlForm{m_dm, ysgcForm};
    TbqxxForm bqxxForm;
    TxtjsForm xtjsForm;

    // Properties
    TxzssForm xzssForm{m_dm};
    TphotoForm photoForm;
    // Used by the property window and also by khglForm in the customer group, so the property
    // group has to come before that one.
    TfyxxForm fyxxForm{m_dm, xzgwForm, xzssForm, photoForm};
    // Shared by fyglForm, fygjForm, cjglForm and the desktop, so each opening has to say for whom
    // it searches.
    TzsfcxForm zsfcxForm{m_dm};
    // The customer editor is declared further down and cannot be passed here; the signal
    // customerWanted takes its place.
    TfyglForm fyglForm{m_dm, m_rights, fyxxForm, zsfcxForm, khbmxxForm};
    TfycxForm fycxForm{m_dm, m_rights};
    TmdztForm mdztForm{m_dm};
    // One follow-up editor for properties, customers and deals: fygjForm, khgjForm and cjglForm
    // all receive it.
    TfygjxxForm fygjxxForm{m_dm, xzgwForm};
    TfygjForm fygjForm{m_dm, m_rights, fygjxxForm, zsfcxForm};
    TgjcxForm gjcxForm{m_dm};

    // Customers
    TkhxxForm khxxForm{m_dm, m_rights, xzgwForm, xzssForm};
    TkhcxForm khcxForm{m_dm};
    TkhglForm khglForm{m_dm, m_rights, khxxForm, khcxForm, fyxxForm, khbmxxForm};
    TkhgjForm khgjForm{m_dm, m_rights, fygjxxForm, khcxForm};
    TkycxForm kycxForm{m_dm, m_rights};
    TldtxForm ldtxForm{m_dm, m_rights};
    TldjlForm ldjlForm{m_dm, ldtxForm};
    TxzkhForm xzkhForm{m_dm, m_rights};

    // Deals and commissions
    TfcxxForm fcxxForm{m_dm, xzgwForm};
    TqyxxForm qyxxForm{m_dm, m_rights, xzkhForm, fcxxForm};
    TxzhtwbForm xzhtwbForm{m_dm, m_folder};
    // The inner braces gather the four helper windows into a single argument, so their order must
    // fit that type.
    TcjglForm cjglForm{m_dm, m_rights, m_folder, {qyxxForm, xzhtwbForm, fygjxxForm, zsfcxForm}};
    TqycxForm qycxForm{m_dm, m_rights, m_folder};
    TtcmxForm tcmxForm{m_dm, m_rights};
    TtchzForm tchzForm{m_dm};
    TtxxxForm txxxForm{m_dm, xzgwForm};
    TtxglForm txglForm{m_dm, txxxForm};
    TzhtjForm zhtjForm{m_dm};
};

} // namespace velmora
