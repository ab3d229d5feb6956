#pragma once

#include <QObject>

#include <concepts>
#include <functional>

class QWidget;

namespace velmora::ui {

using Handler = std::function<void()>;

/// Ends the running handler without a word. The guard discards it.
struct Abort { };

[[noreturn]] void stop();

/// End the running handler with a message.
[[noreturn]] void stopWithError(const QString& text);
[[noreturn]] void stopWithNotice(const QString& text);

/// Shows the error, brings the control to the front with the focus on it, and ends the running handler.
[[noreturn]] void refuse(QWidget& control, const QString& text);

/// Runs a handler and shows whatever failure ends it, so that nothing is thrown into Qt's event loop.
void guard(const Handler& handler) noexcept;

/// Connects a signal to a guarded handler, which takes all of the signal's arguments or none.
/// The connection ends with `context`.
template <class Sender, class Owner, class... Arguments, class Function>
void on(const Sender& sender, void (Owner::*signal)(Arguments...), const QObject& context, Function handler)
{
    QObject::connect(&sender, signal, &context, [handler](Arguments... arguments) {
        guard([&] {
            if constexpr (std::invocable<Function, Arguments...>)
                handler(arguments...);
            else
                handler();
        });
    });
}

template <class Sender, class Owner, class... Arguments, class Function>
void on(const Sender& sender, void (Owner::*signal)(Arguments...), Function handler)
{
    on(sender, signal, sender, std::move(handler));
}

} // namespace velmora::ui
