#pragma once

#include "admin/copywindow.h"

namespace velmora {

/// Puts a backup in the place of the data file.
class TrestoreForm : public CopyWindow {
public:
    TrestoreForm(db::DataFile& dataFile, const os::ProgramFolder& folder, TysgcForm& progress);

private:
    void browse() override;
    void copy(const QString& backup, const db::DataFile::Progress& progress) override
    {
        m_dataFile.restoreFrom(backup, progress);
    }

    db::DataFile& m_dataFile;
};

} // namespace velmora
