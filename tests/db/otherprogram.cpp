// Another program that has the data file open beside the office's copy of velmora, as the engine's command line or a
// second copy would. It says "ready" once it holds what it was asked to, and lets go when a line comes in:
//   velmora_other_program FILE read      a read transaction, which it then commits
//   velmora_other_program FILE write     a write transaction that stores the department 99, which it then commits
//   velmora_other_program FILE idle      no transaction, until it adds the department 98
//   velmora_other_program FILE wal       the file in write-ahead mode, without checkpoints, with 300 calls added
//                                        there; no transaction, until it adds one call more, or at the line
//                                        "delete" tries to take the file back to the rollback journal, and answers
//                                        the journal mode that it has then
//   velmora_other_program FILE walread   the same, in a read transaction, which it then commits
//   velmora_other_program FILE walcheckpointed
//                                        the same as wal, with the 300 calls moved into the file and the -wal emptied
//   velmora_other_program FILE spill     a write transaction of 5,000 calls, more than its cache holds, so that
//                                        they spill into the file; it commits, or rolls back at the line "rollback"
//   velmora_other_program FILE backup FOLDER
//                                        a backup into the folder, stopped half written; a line ends the process
// It answers "committed" (or "rolled back"), or the failure, and tells every failure before "ready" in the same way.

#include "db/datafile.h"
#include "os/error.h"
#include "os/settings.h"
#include "support/filesizelimit.h"

#include <QFileInfo>

#include <iostream>
#include <span>
#include <string>

#include <unistd.h>

using namespace velmora;

namespace {

void say(const std::string& line)
{
    std::cout << line << std::endl;
}

std::string waitForALine()
{
    std::string line;
    std::getline(std::cin, line);
    return line;
}

void addCalls(db::Connection& connection, int count)
{
    db::Statement insert
        = connection.prepare("insert into [来电信息] ([客户姓名],[来电内容]) values ('外部程序', :text)");
    for (int call = 0; call < count; ++call) {
        insert.bind({{"text", QString(200, QChar(u'话'))}});
        insert.run();
    }
}

/// In the middle of a write, where the file size limit stops it.
void stopHere(int)
{
    constexpr char ready[] = "ready\n";
    char any = 0;
    if (::write(STDOUT_FILENO, ready, sizeof ready - 1) > 0)
        static_cast<void>(::read(STDIN_FILENO, &any, 1));
    ::_exit(0);
}

} // namespace

int main(int argc, char* argv[])
try {
    const std::span arguments(argv, argc);
    if (arguments.size() < 3 || (arguments.size() < 4 && arguments[2] == std::string("backup"))) {
        std::cerr
            << "usage: velmora_other_program FILE read|write|idle|wal|walread|walcheckpointed|spill|backup [FOLDER]\n";
        return 2;
    }
    const QString file = arguments[1];
    const std::string mode = arguments[2];
    db::Connection connection;
    if (mode == "backup") {
        db::DataFile dataFile(connection, file, os::Settings::defaultDatabasePassword);
        const test::FileSizeLimit halfWay(QFileInfo(file).size() / 2, stopHere);
        dataFile.backUpTo(QString(arguments[3]) + "/pellin.clb");
        throw Error("the backup was not stopped");
    }

    connection.open(file, os::Settings::defaultDatabasePassword);
    const bool logged = mode == "wal" || mode == "walread" || mode == "walcheckpointed";
    if (logged) {
        connection.executeScript("pragma journal_mode = wal; pragma wal_autocheckpoint = 0");
        addCalls(connection, 300);
    }
    if (mode == "walcheckpointed")
        connection.executeScript("pragma wal_checkpoint(truncate)");
    if (mode == "read" || mode == "walread")
        connection.executeScript("begin; select count(*) from [部门信息]");
    else if (mode == "write")
        connection.executeScript("begin immediate; insert or replace into [部门信息] values ('99', '外部程序')");
    else if (mode == "spill") {
        connection.executeScript("pragma cache_size = 10; begin immediate");
        addCalls(connection, 5000);
    }
    say("ready");
    const std::string line = waitForALine();
    if (mode == "idle")
        connection.executeScript("insert into [部门信息] values ('98', '外部程序')");
    else if (mode == "wal" && line == "delete") {
        try {
            connection.executeScript("pragma journal_mode = delete");
            say("delete");
        } catch (const std::exception&) {
            say("wal");
        }
        return 0;
    } else if (mode == "wal" || mode == "walcheckpointed")
        addCalls(connection, 1);
    else if (line == "rollback") {
        connection.executeScript("rollback");
        say("rolled back");
        return 0;
    } else
        connection.executeScript("commit");
    say("committed");
    return 0;
} catch (const std::exception& failure) {
    say(failure.what());
    return 1;
}
