#pragma once

#include "admin/copywindow.h"
#include "admin/selectdirecory.h"

namespace velmora {

/// Copies the data file into a folder, always under the same name.
class TbackupForm : public CopyWindow {
public:
    TbackupForm(db::DataFile& dataFile, const os::ProgramFolder& folder, TselctdirectoryForm& picker,
                TysgcForm& progress);

private:
    void browse() override { m_picker.present(); }
    void copy(const QString& folder, const db::DataFile::Progress& progress) override
    {
        m_dataFile.backUpTo(folder + "/pellin.clb", progress);
    }

    db::DataFile& m_dataFile;
    TselctdirectoryForm& m_picker;
};

} // namespace velmora
