/*
 * Sets up Qt and runs the application; the exit code is 0 after finished and 1 when start fails.
 */
#include "app/application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    using namespace velmora;

    const QApplication qt(argc, argv);
    const os::ProgramFolder folder = os::ProgramFolder::ofRunningProgram();
    Application::prepareQt(folder);

    Application application(folder);
    QObject::connect(&application, &Application::finished, [] { QApplication::exit(0); });
    return application.start() ? QApplication::exec() : 1;
}
