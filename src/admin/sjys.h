#pragma once

#include "admin/maintenancewindow.h"
#include "db/datafile.h"

namespace velmora {

/// Gives back the room that deleted rows have left in the data file.
class TsjysForm : public MaintenanceWindow {
public:
    TsjysForm(db::DataFile& dataFile, TysgcForm& progress);

private:
    void work() override;
    bool CompactDataFile();

    db::DataFile& m_dataFile;
};

} // namespace velmora
