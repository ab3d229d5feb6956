/*
 * Connects the windows with each other and turns an Entry chosen on the main window into the call
 * that opens the matching window. The constructor runs wire once; its connections make a save or a
 * deletion in one window reload the affected part of the desktop. exit is the way out: it deals
 * with the backup, then rejects the login, and the application does the rest.
 */
#include "app/windows.h"

#include "shell/autobackup.h"
#include "shell/mypreview.h"
#include "shell/printing.h"
#include "ui/messages.h"

#include <QFileInfo>

namespace velmora {

using ui::on;

Windows::Windows(const os::ProgramFolder& folder, os::Settings& settings, TvelmoraDMForm& dm, db::DataFile& dataFile,
                 Rights& rights)
    : m_folder(folder)
    , m_settings(settings)
    , m_dm(dm)
    , m_dataFile(dataFile)
    , m_rights(rights)
{
    wire();
}

void Windows::wire()
{
    // Returns a handler instead of refreshing at once. Scope and row are captured by value,
    // because these parameters are gone by the time a signal arrives.
    const auto refresh = [this](Desktop::Scope scope, Desktop::Row row = Desktop::Row::First) {
        return [this, scope, row] { mainForm.desktop().RefreshDesktop(scope, row); };
    };

    on(LoginForm, &TLoginForm::loggedIn, [this] { mainForm.present(); });
    // The previews are closed before the new operator is shown, so no pages of the previous
    // operator stay on the screen.
    on(reloginForm, &TreloginForm::loggedIn, [this] {
        TZeltoPreview::closeAll();
        mainForm.showOperator();
    });
    on(mainForm, &TmainForm::chosen, [this](Entry entry) { open(entry); });

    on(gsxxForm, &TgsxxForm::saved, [this] { mainForm.showCompany(); });
    on(sjqlForm, &TsjqlForm::cleared, refresh(Desktop::Scope::EverythingWithReset));
    // The data file outlives the windows, so these two wires also name mainForm, unlike those
    // whose sender is a window of this class.
    on(m_dataFile, &db::DataFile::reconnected, mainForm, refresh(Desktop::Scope::EverythingWithReset));
    on(m_dataFile, &db::DataFile::reconnected, mainForm, [this] { mainForm.showCompany(); });

    on(fyxxForm, &SubjectEditor::saved, refresh(Desktop::Scope::Properties));
    // fyglForm has no reference to the customer editor, so it asks by signal. The customer is the
    // one in the current row of ADODS_fypp.
    on(fyglForm, &TfyglForm::customerWanted,
       [this] { khxxForm.LoadCustomerEditor(m_dm.ADODS_fypp, EditorCaller::Viewer); });
    // The search from the desktop works on the desktop's own list, so afterwards the selection is
    // shown again without a call to RefreshDesktop.
    zsfcxForm.afterSearch(m_dm.ADODS_mainfyxx, [this] { mainForm.desktop().ShowDesktopSelection(); });

    // A save uses the default Row::First, while the deletions below pass Row::Kept.
    on(khxxForm, &SubjectEditor::saved, refresh(Desktop::Scope::Customers));
    // Until the desktop is reloaded, it would offer the deleted record under the details of another.
    on(fyglForm, &ManagementWindow::deleted, refresh(Desktop::Scope::Properties, Desktop::Row::Kept));
    on(khglForm, &ManagementWindow::deleted, refresh(Desktop::Scope::Customers, Desktop::Row::Kept));

    on(qyxxForm, &TqyxxForm::saved, refresh(Desktop::Scope::Everything));
}

// Each case returns, so none runs into the next. There is no default, which lets a compiler warn
// when a new Entry has no case.
void Windows::open(Entry entry)
{
    switch (entry) {
    case Entry::Relogin:
        return reloginForm.present();
    case Entry::ChangePassword:
        // The name is read from m_rights at each choice and not stored, so it follows a change of
        // operator.
        return changemmForm.present(m_rights.OperatorName);
    case Entry::InputMethod:
        return srfForm.showModal();
    case Entry::OperatorRights:
        return czszForm.present();
    case Entry::Help:
        return openHelp();
    case Entry::Exit:
        return exit();

    case Entry::Company:
        return gsxxForm.present();
    case Entry::Staff:
        return ygglForm.present();
    case Entry::LookupLists:
        return csszForm.present();
    case Entry::Templates:
        return htybForm.present();
    case Entry::Backup:
        return backupForm.present();
    case Entry::Restore:
        return restoreForm.present();
    case Entry::Compaction:
        return sjysForm.showModal();
    case Entry::CleanUp:
        return sjqlForm.showModal();
    case Entry::About:
        return bqxxForm.showModal();
    case Entry::Introduction:
        return xtjsForm.showModal();

    case Entry::Properties:
        return fyglForm.present();
    case Entry::NewProperty:
        // The second argument tells the shared editor where it was opened from: Desktop for a new
        // record here, Viewer for one that is looked at.
        return fyxxForm.PrepareNewProperty(EditorCaller::Desktop);
    case Entry::ViewProperty:
        return fyxxForm.LoadPropertyEditor(m_dm.ADODS_mainfyxx, EditorCaller::Viewer);
    case Entry::SearchForRent:
        // Both searches use the same window and the same mode; only the caption and the kind, rent
        // or sale, differ.
        return zsfcxForm.PreparePropertyQuery(TzsfcxForm::Mode::Desktop, "租房查询", SearchDialog::Kind::Rent);
    case Entry::SearchForSale:
        return zsfcxForm.PreparePropertyQuery(TzsfcxForm::Mode::Desktop, "买房查询", SearchDialog::Kind::Sale);
    case Entry::PrintProperties:
        // Prints what the desktop's property list holds at this moment, so an earlier search there
        // also decides what is on paper.
        return PrintListReport(TfyxxreportForm(), m_dm.ADODS_mainfyxx);
    case Entry::PropertyQuery:
        return fycxForm.present();
    case Entry::Posters:
        return mdztForm.present();
    case Entry::PropertyFollowUps:
        return fygjForm.present();
    case Entry::FollowUpQuery:
        return gjcxForm.present();

    case Entry::Customers:
        return khglForm.present();
    case Entry::NewCustomer:
        return khxxForm.PrepareNewCustomer(EditorCaller::Desktop);
    case Entry::ViewCustomer:
        return khxxForm.LoadCustomerEditor(m_dm.ADODS_mainfypp, EditorCaller::Viewer);
    case Entry::CustomerContact:
        // The same window serves more than one subject, so the call names customers beside the
        // list.
        return khbmxxForm.ShowConfidentialInfo(m_dm.ADODS_mainfypp, customers);
    case Entry::CustomerFollowUps:
        return khgjForm.present();
    case Entry::CustomerQuery:
        return kycxForm.present();
    case Entry::Calls:
        return ldjlForm.present();

    case Entry::Deals:
        return cjglForm.present();
    case Entry::ContractQuery:
        return qycxForm.present();
    case Entry::CommissionDetail:
        return tcmxForm.present();
    case Entry::CommissionSummary:
        return tchzForm.present();
    case Entry::Reminders:
        return txglForm.present();
    case Entry::Statistics:
        return zhtjForm.present();
    }
}

void Windows::openHelp() const
{
    // isFile() is also false for a folder of that name, not just for a missing page.
    if (!QFileInfo(m_folder.helpPage()).isFile())
        ui::stopWithError("操作手册不存在！");
    ui::openDocument(m_folder.helpPage());
}

void Windows::exit()
{
    // The backup has to come first: rejecting the login makes the application disconnect the data
    // file. ysgcForm is the notice shown meanwhile.
    AutoBackupOnExit(m_dataFile, os::autoBackupFolder(), ysgcForm);
    mainForm.hide();
    // Hiding the main window would not end the process, because Qt is told not to quit with the
    // last window. The rejected login starts Application::finish.
    LoginForm.reject();
}

} // namespace velmora
