#include "app/application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    using namespace velmora;

    const QApplication qt(argc, argv);
    Application::prepareQt();

    Application application(os::ProgramFolder::ofRunningProgram());
    QObject::connect(&application, &Application::finished, [] { QApplication::exit(0); });
    return application.start() ? QApplication::exec() : 1;
}
