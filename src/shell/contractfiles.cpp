/*
 * Opens contract files on the desktop, after a check that the path names an existing file: a
 * folder gets the notice too.
 */
#include "shell/contractfiles.h"

#include "ui/guard.h"
#include "ui/lists.h"
#include "ui/messages.h"

#include <QFileInfo>

namespace velmora {

void openContractDocument(const QString& path)
{
    if (!QFileInfo(path).isFile())
        ui::stopWithNotice("没有找到" + path + "这个合同文件！");
    ui::openDocument(path);
}

void OpenTemplateFile(const db::Dataset& templates)
{
    openContractDocument(ui::currentOrStop(templates).text("存放路径"));
}

} // namespace velmora
