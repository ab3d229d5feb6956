// Measures the figures that the program must keep, each as a ratio taken in one run, and prints them in a table.
// Offices are made on the first run and kept beside this program.

#include "app/application.h"
#include "bench/support.h"
#include "support/office.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    velmora::test::useOffscreenDesktop();
    const QApplication qt(argc, argv);
    velmora::Application::prepareQt(velmora::test::builtProgram());
    benchmark::RunSpecifiedBenchmarks();
    velmora::bench::Program::release();
    benchmark::Shutdown();
    return velmora::bench::printFigures() == 0 ? 0 : 1;
}
