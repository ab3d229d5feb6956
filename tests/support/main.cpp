/*
 * Runs the tests on an off-screen Qt, whose environment must be set before QApplication is made.
 */
#include "app/application.h"
#include "support/office.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    velmora::test::useOffscreenDesktop();
    const QApplication qt(argc, argv);
    velmora::Application::prepareQt(velmora::test::builtProgram());
    return RUN_ALL_TESTS();
}
