#pragma once

#include <QString>

namespace velmora::os {

/// The section "velmora" of the settings file. A missing file or key reads as the default.
class Settings {
public:
    static constexpr auto defaultDatabasePassword = "mq35pd29xkfa";

    explicit Settings(QString file);

    QString DatabasePassword() const;

    /// The name of the input method for free-text fields, or empty.
    QString inputMethod() const;
    void setInputMethod(const QString& name);

private:
    QString read(const QString& key) const;

    QString m_file;
};

} // namespace velmora::os
