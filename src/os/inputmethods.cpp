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

/// Reads an array of structures that begin with texts, as the first few texts of each.
QList<QStringList> leadingTexts(const QVariant& answer, int count)
{
    QList<QStringList> structures;
    if (!answer.canConvert<QDBusArgument>())
        return structures;
    const auto array = answer.value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        QStringList texts;
        array.beginStructure();
        for (int field = 0; field < count; ++field) {
            QString text;
            array >> text;
            texts << text;
        }
        array.endStructure();
        structures << texts;
    }
    array.endArray();
    return structures;
}

} // namespace

namespace {

/// The ids of the current group, its keyboard layout first.
QStringList currentGroup()
{
    const QVariantList group = call("CurrentInputMethodGroup");
    if (group.isEmpty())
        return {};
    QStringList ids;
    for (const QStringList& item : leadingTexts(call("InputMethodGroupInfo", group).value(1), 1))
        ids << item[0];
    return ids;
}

} // namespace

QList<InputMethod> inputMethods()
{
    const QStringList enabled = currentGroup();
    if (enabled.isEmpty())
        return {};

    // Each is its id, its name in the language of the desktop, and its name in its own language.
    QMap<QString, InputMethod> byName;
    for (const QStringList& method : leadingTexts(call("AvailableInputMethods").value(0), 3)) {
        if (enabled.contains(method[0]) && !method[0].startsWith("keyboard-"))
            byName.insert(method[1], {method[0], method[1], method[2]});
    }
    return byName.values();
}

QString defaultInputMethod()
{
    return currentGroup().value(0);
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
