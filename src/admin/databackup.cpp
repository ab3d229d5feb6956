/*
 * Supplies the texts of the backup window and links it to the folder picker. The base class runs
 * the copy, with the chosen folder as its path.
 */
#include "admin/databackup.h"

namespace velmora {

using namespace ui;

// The file name in whenFailed repeats the one that copy() appends to the folder, so the two must
// change together.
TbackupForm::TbackupForm(db::DataFile& dataFile, const os::ProgramFolder& folder, TselctdirectoryForm& picker,
                         TysgcForm& progress)
    : CopyWindow("backupForm",
                 {
                     .caption = "数据备份",
                     .pathCaption = "备份路径",
                     .browseButton = "选择路径",
                     .copyButton = "备份",
                     .whenEmpty = "备份路径不能为空！",
                     .working = "正在备份，请稍候......",
                     .whenFailed = "备份失败，没有生成备份文件 %1/pellin.clb",
                     .whenDone = "恭喜，您已经备份数据成功！",
                 },
                 folder, progress)
    , m_dataFile(dataFile)
    , m_picker(picker)
{
    // The picker returns nothing to browse(); its answer arrives through this signal.
    on(picker, &TselctdirectoryForm::picked, *this, [this](const QString& path) { m_path->setText(path); });
}

} // namespace velmora
