#pragma once

#include <QUrl>

#include <functional>

namespace velmora::os {

/// Hands a file or a link to the program that the desktop has for it, without waiting for that program. Where the
/// desktop has none, or cannot start it, `failed` runs later, from the event loop.
void openDocument(const QString& path, std::function<void()> failed);
void openLink(const QUrl& link, std::function<void()> failed);

/// Puts another opener in the place of the desktop; it answers whether the link could be opened. An empty function
/// brings the desktop back.
void setOpener(std::function<bool(const QUrl&)> opener);

} // namespace velmora::os
