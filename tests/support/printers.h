#pragma once

#include "ui/messages.h"

#include <QStringList>

#include <ostream>

// How GoogleTest shows our values when an expectation fails.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace velmora::ui {

inline void PrintTo(const Message& message, std::ostream* out)
{
    *out << std::array{"error", "notice", "question"}[int(message.kind)] << " [" << message.caption.toStdString()
         << "] " << message.text.toStdString();
}

} // namespace velmora::ui
