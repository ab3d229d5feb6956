/*
 * Supplies the texts of the restore window and its file chooser, while the base class runs the
 * copy. Here the path names a backup file, not a folder.
 */
#include "admin/datarestore.h"

#include "ui/messages.h"

namespace velmora {

using namespace ui;

TrestoreForm::TrestoreForm(db::DataFile& dataFile, const os::ProgramFolder& folder, TysgcForm& progress)
    : CopyWindow("restoreForm",
                 {
                     .caption = "数据恢复",
                     .pathCaption = "恢复文件",
                     .browseButton = "选择文件",
                     .copyButton = "恢复",
                     .whenEmpty = "还原文件名称不能为空！",
                     .working = "正在恢复，请稍候......",
                     .whenFailed = "无法从 %1 恢复数据。",
                     .whenDone = "恭喜，您已经恢复数据成功！",
                 },
                 folder, progress)
    , m_dataFile(dataFile)
{
}

// The *.clb filter binds only the chooser: a path typed by hand is checked for being filled in,
// not for its ending.
void TrestoreForm::browse()
{
    m_path->setText(chooseFile({m_folder.backupFolder(), "*.clb (*.clb)"}));
}

} // namespace velmora
