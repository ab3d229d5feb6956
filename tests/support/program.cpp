/*
 * Runs the real Application inside a test, with lambdas in place of the clock, the document
 * opener, the message boxes and the file dialog. They record each request in the fixture and
 * answer from its fields, which a test sets beforehand. start() replaces the running program, and
 * the window functions then look among Qt's top-level widgets.
 */
#include "support/program.h"

#include "os/clock.h"
#include "os/documents.h"

#include <QApplication>

namespace velmora::test {

ui::Message error(const QString& text)
{
    return {ui::Message::Kind::Error, text};
}

ui::Message notice(const QString& text)
{
    return {ui::Message::Kind::Notice, text};
}

ui::Message question(const QString& text)
{
    return {ui::Message::Kind::Question, text};
}

ProgramTest::ProgramTest()
{
    os::setClock([this] { return now; });
    os::setOpener([this](const QUrl& link) {
        opened << link;
        return desktopOpens;
    });
    ui::setMessageAnswerer([this](const ui::Message& message) {
        m_messages << message;
        return answersOk;
    });
    ui::setFileChooser([this](const ui::FileRequest& request) {
        fileRequests << request;
        return fileToChoose;
    });
}

ProgramTest::~ProgramTest()
{
    // The program goes first, so that messages from its closing are still recorded and checked.
    // The lambdas hold `this` and are taken out before the fixture is gone.
    m_application.reset();
    settle();
    EXPECT_THAT(m_messages, IsEmpty()) << "unexpected messages";
    os::setClock({});
    os::setOpener({});
    ui::setMessageAnswerer({});
    ui::setFileChooser({});
}

bool ProgramTest::start()
{
    m_application.reset();
    hasFinished = false;
    m_application = std::make_unique<Application>(office.folder());
    // Connected before start(), so that a finish during the start is noticed too.
    QObject::connect(m_application.get(), &Application::finished, [this] { hasFinished = true; });
    const bool started = m_application->start();
    settle();
    return started;
}

Window ProgramTest::logIn(const QString& name)
{
    start();
    const Window login = window("LoginForm");
    // Operators made by Office::addOperator() have the password "1".
    login.fill({{"ComboBox1", name}, {"Edit1", name == superUser ? "8888" : "1"}});
    login.click("BitBtn1");
    return mainForm();
}

Window ProgramTest::open(const QString& entry)
{
    mainForm().click(entry);
    return front();
}

Window ProgramTest::window(const QString& name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::ranges::find(windows, name, &QObject::objectName);
    // Without a match the Window wraps a null pointer, which lets a test ask whether a window is
    // open.
    return Window(found == windows.end() ? nullptr : *found);
}

Window ProgramTest::front()
{
    return Window(ui::frontWindow());
}

QList<Window> ProgramTest::previews()
{
    QList<Window> previews;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "ZeltoPreview")
            previews << Window(window);
    }
    return previews;
}

QStringList ProgramTest::printed()
{
    // Throws unless exactly one preview is open, so the text cannot come from the wrong one.
    if (previews().size() != 1)
        throw Error(QString("%1 previews are open").arg(previews().size()));
    const Window preview = previews().first();
    QStringList pages = preview.printTo(office.path("printed.pdf"));
    preview.click("BitBtn1");
    return pages;
}

void ProgramTest::pickEmployee(const Window& editor, const QString& name)
{
    editor.click("SpeedButton1");
    const Window picker = front();
    picker.doubleClickRow("DBGrid1", int(picker.column("DBGrid1", "员工姓名").indexOf(name)));
}

} // namespace velmora::test
