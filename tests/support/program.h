#pragma once

#include "app/application.h"
#include "support/office.h"
#include "support/printers.h"
#include "support/window.h"

#include <QUrl>

#include <gmock/gmock.h>

namespace velmora::test {

using testing::ElementsAre;
using testing::IsEmpty;

ui::Message error(const QString& text);
ui::Message notice(const QString& text);
ui::Message question(const QString& text);

MATCHER_P(Holds, text, "holds " + QString(text).toStdString())
{
    return arg.contains(QString(text));
}

/// The whole program on a fresh program folder. Only the clock, the answers to message boxes, the file dialog and the
/// opening of documents are stood in for. A message that the test has not taken fails it.
class ProgramTest : public testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;

    /// Starts the program anew, as far as the login window. False if it gave up.
    bool start();

    /// Starts it anew and logs in, by default as the super user. Returns the main window.
    Window logIn(const QString& name = "超级用户");

    /// Clicks an entry of the main window, and returns the window that is in front afterwards.
    Window open(const QString& entry);

    static Window window(const QString& name);
    static Window mainForm() { return window("mainForm"); }
    static Window front();

    /// The print previews that are open, and the text on the pages of the only one, which this prints and closes.
    static QList<Window> previews();
    QStringList printed();

    /// In an editor, picks the employee of that name through the button SpeedButton1.
    static void pickEmployee(const Window& editor, const QString& name);

    /// The message boxes shown since the last call.
    QList<ui::Message> messages() { return std::exchange(m_messages, {}); }

    Office office;
    QDateTime now{QDate(2024, 3, 15), QTime(10, 30)};
    bool answersOk = true;
    QString fileToChoose; ///< Empty cancels the dialog.
    QList<ui::FileRequest> fileRequests;
    QList<QUrl> opened;
    bool desktopOpens = true; ///< Whether the desktop has a program for what is opened.
    bool hasFinished = false;

private:
    QList<ui::Message> m_messages;
    std::unique_ptr<Application> m_application;
};

} // namespace velmora::test
