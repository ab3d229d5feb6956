#pragma once

#include <QUrl>

#include <functional>

namespace velmora::os {

/// Hands a file or a link to the program that the desktop has for it, without waiting for the outcome.
void openDocument(const QString& path);
void openLink(const QUrl& link);

/// Puts another opener in the place of the desktop; an empty function brings that back.
void setOpener(std::function<void(const QUrl&)> opener);

} // namespace velmora::os
