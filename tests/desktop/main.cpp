#include "app/application.h"
#include "support/office.h"

#include <QApplication>

#include <gmock/gmock.h>

#include <iostream>

/// The tests that need a real X server, such as tests/desktop/session provides.
int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::cerr << "These tests need an X server: run them through tests/desktop/session.\n";
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QApplication qt(argc, argv);
    velmora::Application::prepareQt(velmora::test::builtProgram());
    return RUN_ALL_TESTS();
}
