// Checks that a file is a good data file of the program: it opens with the key, passes the engine's integrity check
// and holds the super user. A statement given after it is run first.
//   check_data_file FILE [STATEMENT]

#include "db/connection.h"
#include "os/settings.h"
#include "shell/rights.h"

#include <iostream>
#include <span>

using namespace velmora;

int main(int argc, char* argv[])
try {
    const std::span arguments(argv, argc);
    if (arguments.size() < 2) {
        std::cerr << "usage: check_data_file FILE [STATEMENT]\n";
        return 2;
    }
    db::Connection connection;
    connection.open(arguments[1], os::Settings::defaultDatabasePassword);
    if (arguments.size() > 2)
        connection.execute(arguments[2]);
    if (!connection.isIntact()) {
        std::cerr << arguments[1] << " is damaged\n";
        return 1;
    }
    const db::Rows operators
        = connection.query("select count(*) as n from [操作人员] where [操作人员]=:czry", {{"czry", superUser}});
    if (operators[0].text("n") != "1") {
        std::cerr << arguments[1] << " lacks the super user\n";
        return 1;
    }
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
