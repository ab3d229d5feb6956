#pragma once

#include "db/datafile.h"
#include "os/folders.h"
#include "os/settings.h"
#include "shell/rights.h"
#include "ui/inputswitch.h"

namespace velmora {

class TsplashForm;
class Windows;

/// One run of the program over one program folder, from the splash to the exit.
class Application : public QObject {
    Q_OBJECT

public:
    /// Once for the process, before any window is made, with the faces of the program folder.
    static void prepareQt(const os::ProgramFolder& folder);

    explicit Application(os::ProgramFolder folder);
    ~Application() override;

    /// Shows the splash, opens the data file, creates the windows and shows the login.
    /// After a failure, which it has reported, it returns false.
    bool start();

signals:
    /// The data file is closed, and the process may end.
    void finished();

private:
    void finish();

    os::ProgramFolder m_folder;
    os::Settings m_settings;
    TvelmoraDMForm velmoraDMForm;
    db::DataFile m_dataFile;
    Rights m_rights;
    ui::InputSwitch m_inputSwitch;
    std::unique_ptr<TsplashForm> splashForm;
    std::unique_ptr<Windows> m_windows;
};

} // namespace velmora
