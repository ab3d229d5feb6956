#pragma once

#include <QList>
#include <QString>

namespace velmora::os {

struct InputMethod {
    QString id;   ///< What Fcitx calls it: "pinyin".
    QString name; ///< What the user sees: "拼音".
};

/// The input methods that the user has enabled in Fcitx 5, by name, without plain keyboard layouts.
/// Without Fcitx there are none.
QList<InputMethod> inputMethods();

/// The id of the input method or keyboard layout that the focused field uses.
QString currentInputMethod();
void switchInputMethod(const QString& id);

} // namespace velmora::os
