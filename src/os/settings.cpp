/*
 * Reads and writes single values of an INI file. Each call opens its own QSettings on the path, so
 * nothing is cached in the object between calls.
 */
#include "os/settings.h"

#include "os/error.h"

#include <QSettings>

namespace velmora::os {

Settings::Settings(QString file)
    : m_file(std::move(file))
{
}

QString Settings::DatabasePassword() const
{
    const QString password = read("velmora/DatabasePassword");
    // An absent key and an empty value look the same here, and both give the default.
    return password.isEmpty() ? defaultDatabasePassword : password;
}

QString Settings::inputMethod() const
{
    return read("velmora/Input");
}

void Settings::setInputMethod(const QString& name)
{
    QSettings file(m_file, QSettings::IniFormat);
    file.setValue("velmora/Input", name);
    // Writes the change out now instead of in the destructor, so that the status asked for next
    // already tells whether the file could be written.
    file.sync();
    if (file.status() == QSettings::AccessError)
        throw Error("Unable to write to " + m_file);
}

// A value written as a,b arrives as a list of two and is joined to "a,b" again; a plain value is a
// list of one and passes through unchanged.
QString Settings::read(const QString& key) const
{
    // QSettings takes a hand-written value with commas for a list.
    return QSettings(m_file, QSettings::IniFormat).value(key).toStringList().join(',');
}

} // namespace velmora::os
