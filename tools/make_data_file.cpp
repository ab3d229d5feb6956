// Makes an encrypted data file from SQL scripts: make_data_file TARGET SCRIPT...

#include "db/connection.h"
#include "os/files.h"
#include "os/settings.h"

#include <iostream>
#include <span>

using namespace velmora;

int main(int argc, char* argv[])
try {
    const std::span arguments(argv, argc);
    // The program's own name counts as the first argument, so three means a target and at least
    // one script.
    if (arguments.size() < 3) {
        std::cerr << "usage: make_data_file TARGET SCRIPT...\n";
        return 2;
    }
    QFile::remove(arguments[1]);
    db::Connection connection;
    connection.create(arguments[1], os::Settings::defaultDatabasePassword);
    // The scripts run in the order of the command line, so a later one can build on tables that an
    // earlier one made.
    connection.transaction([&] {
        for (const char* script : arguments.subspan(2))
            connection.executeScript(os::openForReading(script)->readAll());
    });
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
