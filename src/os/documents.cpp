#include "os/documents.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace velmora::os {

namespace {
std::function<void(const QUrl&)> otherOpener;
}

void openDocument(const QString& path)
{
    openLink(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void openLink(const QUrl& link)
{
    if (otherOpener)
        otherOpener(link);
    else
        QDesktopServices::openUrl(link);
}

void setOpener(std::function<void(const QUrl&)> opener)
{
    otherOpener = std::move(opener);
}

} // namespace velmora::os
