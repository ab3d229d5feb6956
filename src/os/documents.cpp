#include "os/documents.h"

#include <QFileInfo>
#include <QProcess>

namespace velmora::os {

namespace {

std::function<bool(const QUrl&)> otherOpener;

/// xdg-open says by its exit status whether the desktop had a program for the link, but it may stay until that
/// program ends: it is watched, not waited for. A process still running when the program ends is left running, so
/// that the document stays open.
void startOpener(const QUrl& link, std::function<void()> failed)
{
    auto* opener = new QProcess;
    opener->setProgram("xdg-open");
    opener->setArguments({link.isLocalFile() ? link.toLocalFile() : link.toString()});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener, [opener, failed](int code, QProcess::ExitStatus status) {
        opener->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            failed();
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        opener->deleteLater();
        failed();
    });
    opener->start();
}

} // namespace

void openDocument(const QString& path, std::function<void()> failed)
{
    openLink(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), std::move(failed));
}

void openLink(const QUrl& link, std::function<void()> failed)
{
    if (!otherOpener)
        startOpener(link, std::move(failed));
    else if (!otherOpener(link))
        failed();
}

void setOpener(std::function<bool(const QUrl&)> opener)
{
    otherOpener = std::move(opener);
}

} // namespace velmora::os
