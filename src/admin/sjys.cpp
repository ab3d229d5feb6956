/*
 * Compacts the data file from a maintenance window. CompactDataFile() sorts failures into two
 * kinds: with the file still connected it returns false and work() shows a hint, otherwise the
 * error itself goes on to the caller.
 */
#include "admin/sjys.h"

#include "os/error.h"

namespace velmora {

using namespace ui;

TsjysForm::TsjysForm(db::DataFile& dataFile, TysgcForm& progress)
    : MaintenanceWindow(
        "sjysForm",
        {
            .caption = "数据压缩",
            .notice = {"    ", "    随着输入数据的增多，数据库文件", "自然会相应加大。本系统具有数据压缩",
                       "功能，以便于更快地搜索数据。用户在", "使用本功能前必须关闭主窗口以外的其", "它所有窗口。"},
            .startButton = "开始压缩",
            .startTone = Tone::Value,
            .progressCaption = "压缩数据",
            .progressText = "正在压缩，请稍候......",
            .whenDone = "恭喜，您已经压缩数据成功！",
        },
        progress)
    , m_dataFile(dataFile)
{
}

void TsjysForm::work()
{
    // The stop must not return, or the base class would announce success.
    if (!CompactDataFile())
        stopWithNotice("压缩失败,可能是其它程序也打开了此数据库，请退出其它程序后再试。");
}

bool TsjysForm::CompactDataFile()
try {
    withProgress([this](const db::DataFile::Progress& progress) { m_dataFile.compact(progress); });
    return true;
} catch (const Error&) {
    // That the data file can no longer be opened is the worse news.
    if (!m_dataFile.isConnected())
        throw;
    return false;
}

} // namespace velmora
