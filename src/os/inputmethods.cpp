#include "os/inputmethods.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QMap>

namespace velmora::os {

namespace {

/// Calls Fcitx's controller. The answer is empty when Fcitx does not run.
QVariantList call(const QString& method, const QVariantList& arguments = {})
{
    constexpr int timeoutMs = 1000;
    auto message
        = QDBusMessage::createMethodCall("org.fcitx.Fcitx5", "/controller", "org.fcitx.Fcitx.Controller1", method);
    message.setArguments(arguments);
    message.setAutoStartService(false);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, timeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments() : QVariantList();
}

/// Reads an array of structures that begin with two texts, as a map from the first to the second.
QMap<QString, QString> leadingPairs(const QVariant& answer)
{
    QMap<QString, QString> pairs;
    if (!answer.canConvert<QDBusArgument>())
        return pairs;
    const auto array = answer.value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        QString first;
        QString second;
        array.beginStructure();
        array >> first >> second;
        array.endStructure();
        pairs.insert(first, second);
    }
    array.endArray();
    return pairs;
}

} // namespace

QList<InputMethod> inputMethods()
{
    const QVariantList group = call("CurrentInputMethodGroup");
    if (group.isEmpty())
        return {};
    const auto enabled = leadingPairs(call("InputMethodGroupInfo", group).value(1));
    const auto names = leadingPairs(call("AvailableInputMethods").value(0));

    QMap<QString, InputMethod> byName;
    for (const QString& id : enabled.keys()) {
        if (names.contains(id) && !id.startsWith("keyboard-"))
            byName.insert(names[id], {id, names[id]});
    }
    return byName.values();
}

QString currentInputMethod()
{
    return call("CurrentInputMethod").value(0).toString();
}

void switchInputMethod(const QString& id)
{
    call("SetCurrentIM", {id});
}

} // namespace velmora::os
