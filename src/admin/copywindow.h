#pragma once

#include "admin/ysgc.h"
#include "db/datafile.h"
#include "os/folders.h"
#include "ui/dialog.h"

namespace velmora {

/// What the backup and the restore share: a path, a button that picks it, and one that makes the copy.
class CopyWindow : public ui::Dialog {
public:
    /// Opens on the program's own backup folder.
    void present();

protected:
    struct Texts {
        QString caption;
        QString pathCaption;
        QString browseButton;
        QString copyButton;
        QString whenEmpty;
        QString working;    ///< While the copy is made.
        QString whenFailed; ///< %1 is the path. The reason follows.
        QString whenDone;
    };

    CopyWindow(const QString& name, Texts texts, const os::ProgramFolder& folder, TysgcForm& progress);

    virtual void browse() = 0;
    virtual void copy(const QString& path, const db::DataFile::Progress& progress) = 0;

    const os::ProgramFolder& m_folder;
    ui::TextBox* m_path = nullptr;

private:
    void run();

    Texts m_texts;
    TysgcForm& m_progress;
};

} // namespace velmora
