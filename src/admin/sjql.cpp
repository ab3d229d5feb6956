/*
 * Deletes the rows of six business tables in one transaction, and wraps this in a maintenance
 * window that warns first and reports progress. Other windows can learn of it through cleared().
 */
#include "admin/sjql.h"

namespace velmora {

using namespace ui;

void clearBusiness(TvelmoraDMForm& dm)
{
    dm.mainADOC.transaction([&] {
        for (const QString table : {"房源跟进", "房源信息", "客户信息", "来电信息", "签约提成", "签约信息"})
            dm.ADOQ_change.execute("Delete From [" + table + ']');
    });
}

TsjqlForm::TsjqlForm(TvelmoraDMForm& dm, TysgcForm& progress)
    : MaintenanceWindow(
        "sjqlForm",
        {
            .caption = "数据清理",
            .notice = {"    ", "    系统数据只能清理一次，请慎重使", "用本功能。本功能清除房源信息、客户",
                       "信息、跟进信息、签约信息、来电记录", "等日常营业数据，系统各项基本档案各",
                       "项数据不在清理范围，继续保留。如需", "清除请用户自行删除。"},
            .startButton = "开始清理",
            .startTone = Tone::Warning,
            .progressCaption = "清理数据",
            .progressText = "正在清理，请稍候......",
            .whenDone = "数据清理完毕！",
        },
        progress)
    , m_dm(dm)
{
}

void TsjqlForm::work()
{
    withProgress([this](const db::DataFile::Progress&) {
        clearBusiness(m_dm);
        // Emitted only after the transaction has returned, and before the closing notice. An
        // exception from clearBusiness() skips both.
        emit cleared();
    });
}

} // namespace velmora
