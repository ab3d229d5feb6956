#pragma once

#include "admin/copywindow.h"

namespace velmora {

/// Puts a backup in the place of the data file.
class TrestoreForm : public CopyWindow {
public:
    TrestoreForm(db::DataFile& dataFile, const os::ProgramFolder& folder);

private:
    void browse() override;
    void copy(const QString& backup) override { m_dataFile.restoreFrom(backup); }

    db::DataFile& m_dataFile;
};

} // namespace velmora
