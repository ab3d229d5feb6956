/*
 * Runs the program from the splash to the exit. start opens the data file, builds the windows and
 * shows the login; when the login finishes, finish disconnects the file and emits finished. The
 * windows borrow the folder, settings, data module, data file and rights by reference, and since
 * they are the last member they are destroyed before those.
 */
#include "app/application.h"

#include "app/windows.h"
#include "report/report.h"
#include "shell/banner.h"
#include "shell/mypreview.h"
#include "shell/splash.h"
#include "ui/messages.h"

#include <QApplication>

namespace velmora {

void Application::prepareQt(const os::ProgramFolder& folder)
{
    report::addPrintFaces(folder.fontFolder());
    QApplication::setApplicationName(programTitle);
    // Qt would add the display name to every caption.
    QApplication::setApplicationDisplayName("");
    // Closing the last visible window must not end the process by itself; the end comes through
    // finish().
    QApplication::setQuitOnLastWindowClosed(false);
    ui::applySkin();
}

// The data file takes its path and password from members initialised before it, so the order of
// declaration in the class matters.
Application::Application(os::ProgramFolder folder)
    : m_folder(std::move(folder))
    , m_settings(m_folder.settingsFile())
    , m_dataFile(velmoraDMForm.mainADOC, m_folder.dataFile(), m_settings.DatabasePassword())
    , m_rights(velmoraDMForm)
{
}

Application::~Application()
{
    // This body runs before the members are destroyed, so the previews close while the windows and
    // the data file still exist.
    TZeltoPreview::closeAll();
    TZeltoPreview::forgetPrinters();
}

bool Application::start()
try {
    splashForm = std::make_unique<TsplashForm>();
    m_dataFile.ConnectDataFile();
    for (const QString& backups : {m_folder.backupFolder(), os::autoBackupFolder()})
        db::clearLeftoverDrafts(backups);
    try {
        // The windows read the operators, the desktop and the company as they are made: a damaged table shows here.
        m_windows = std::make_unique<Windows>(m_folder, m_settings, velmoraDMForm, m_dataFile, m_rights);
    } catch (const Error& failure) {
        // The file is already open here, so it is closed before the failure goes on to the outer
        // handler, which shows it and returns false.
        m_dataFile.disconnect();
        throw m_dataFile.cannotOpen(failure);
    }
    const QString ImeNameSetting = m_settings.inputMethod();
    m_inputSwitch.ApplyImeName(ImeNameSetting);

    TLoginForm& login = m_windows->login();
    ui::on(login, &TLoginForm::loggedIn, [this] { splashForm.reset(); });
    // QDialog emits finished for acceptance and rejection alike, which is how Windows::exit ends
    // the run by rejecting the login.
    ui::on(login, &QDialog::finished, [this] { finish(); });
    login.showModal();
    return true;
} catch (const std::exception& failure) {
    ui::showMessage({ui::Message::Kind::Error, QString::fromUtf8(failure.what()), "Application Error"});
    return false;
}

void Application::finish()
{
    m_dataFile.disconnect();
    emit finished();
}

} // namespace velmora
