#pragma once

#include <QList>
#include <QString>

namespace velmora::os {

struct InputMethod {
    QString id;         ///< What Fcitx calls it: "pinyin".
    QString name;       ///< What the user sees, in the language of the desktop: "拼音", or "Pinyin".
    QString nativeName; ///< In its own language: "拼音".

    /// Whether a setting names this one, by any of the three.
    bool isNamed(const QString& setting) const
    {
        return !setting.isEmpty() && (setting == id || setting == name || setting == nativeName);
    }
};

/// The input methods that the user has enabled in Fcitx 5, by name, without plain keyboard layouts.
/// Without Fcitx there are none.
QList<InputMethod> inputMethods();

/// The id of the input method or keyboard layout that the focused field uses.
QString currentInputMethod();

/// The id of the keyboard layout that comes first in the user's group.
QString defaultInputMethod();
void switchInputMethod(const QString& id);

} // namespace velmora::os
