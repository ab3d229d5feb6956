// Another program that has the data file open beside the office's copy of velmora, as the engine's command line or a
// second copy would. It says "ready" once it holds what it was asked to, and lets go when a line comes in:
//   velmora_other_program FILE read      a read transaction, which it then commits
//   velmora_other_program FILE write     a write transaction that stores the department 99, which it then commits
//   velmora_other_program FILE idle      no transaction, until it adds the department 98
// It answers "committed", or the failure, and tells every failure before "ready" in the same way.

#include "db/connection.h"
#include "os/settings.h"

#include <iostream>
#include <span>
#include <string>

using namespace velmora;

namespace {

void say(const std::string& line)
{
    std::cout << line << std::endl;
}

void waitForALine()
{
    std::string line;
    std::getline(std::cin, line);
}

} // namespace

int main(int argc, char* argv[])
try {
    const std::span arguments(argv, argc);
    if (arguments.size() < 3) {
        std::cerr << "usage: velmora_other_program FILE read|write|idle\n";
        return 2;
    }
    const QString file = arguments[1];
    const std::string mode = arguments[2];
    db::Connection connection;
    connection.open(file, os::Settings::defaultDatabasePassword);
    if (mode == "read")
        connection.executeScript("begin; select count(*) from [部门信息]");
    else if (mode == "write")
        connection.executeScript("begin immediate; insert or replace into [部门信息] values ('99', '外部程序')");
    say("ready");
    waitForALine();
    if (mode == "idle")
        connection.executeScript("insert into [部门信息] values ('98', '外部程序')");
    else
        connection.executeScript("commit");
    say("committed");
    return 0;
} catch (const std::exception& failure) {
    say(failure.what());
    return 1;
}
