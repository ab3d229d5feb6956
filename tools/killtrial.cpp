// Kills the program at random moments while it saves properties and contracts through its windows, and checks after
// each kill that nothing is lost or torn: the data file opens and is intact, every save that had finished is there,
// and every contract has its shares and its property's new state, and no property is dealt without its contract.
//   killtrial [RUNS [LONGEST_MS]]
// Each run goes on with the file that the last one left. A run of the program is a child process that says on its
// standard output what it has saved, after each save has returned.
//
// Or kills it while it backs up, compacts and restores a copy of an office's data file, RUNS times each, and checks
// after each kill that the data file opens, is intact and holds every record that it held, and what each left beside it
// and in backup/ for the next start to clear:
//   killtrial --maintenance DATA_FILE [RUNS [LONGEST_MS]]

#include "os/documents.h"
#include "support/program.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>

#include <cmath>
#include <cstdio>
#include <iostream>

namespace velmora::test {

namespace {

/// Drives the windows of one run of the program, as a test does.
struct Driver : ProgramTest {
    using ProgramTest::front;
    using ProgramTest::mainForm;
    using ProgramTest::pickEmployee;
    using ProgramTest::window;
};

void report(const QString& line)
{
    std::fputs((line + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

/// Saves a new property named `name` through the editor, for rent.
void saveProperty(const QString& name)
{
    const Window editor = Driver::window("mainForm");
    editor.click("ToolButton1");
    const Window property = Driver::front();
    Driver::pickEmployee(property, "王芳");
    property.fill({{"Edit3", name},
                   {"CheckBox1", "1"},
                   {"Edit15", "3200"},
                   {"Edit19", "赵敏"},
                   {"Edit21", "13900003333"},
                   {"Edit22", "2栋301"}});
    property.click("BitBtn1");
    if (property.isOpen())
        throw Error("the property editor did not save " + name);
}

/// Signs the property named `name`, with its commission split in two.
void signContract(const QString& name)
{
    Driver::mainForm().click("N9");
    const Window deals = Driver::front();
    deals.type("Edit1", name);
    deals.press(Qt::Key_Return);
    deals.clickRow("DBGrid1", 0);
    deals.click("SpeedButton1");
    const Window editor = Driver::front();
    editor.fill({{"Edit2", "周杰"}, {"Edit3", "13600001111"}, {"Edit6", "中山路1号"}, {"Edit9", "3200"}});
    editor.doubleClickRow("DBGrid1", 0);
    Window share = Driver::front();
    share.type("Edit2", "60");
    share.click("BitBtn1");
    editor.click("BitBtn1");
    share = Driver::front();
    Driver::pickEmployee(share, "李强");
    share.type("Edit2", "40");
    share.click("BitBtn1");
    editor.click("BitBtn4");
    if (editor.isOpen())
        throw Error("the contract editor did not save " + name);
    deals.close();
}

/// Starts the program on the folder, answers every message with 确定 and tells the errors, and logs in.
std::unique_ptr<Application> loggedIn(const QString& folder)
{
    ui::setMessageAnswerer([](const ui::Message& message) {
        if (message.kind == ui::Message::Kind::Error)
            std::cerr << message.text.toStdString() << '\n';
        return true;
    });
    os::setOpener([](const QUrl&) { return true; });
    auto application = std::make_unique<Application>(os::ProgramFolder(folder));
    if (!application->start())
        return {};
    settle();
    const Window login = Driver::window("LoginForm");
    login.fill({{"ComboBox1", superUser}, {"Edit1", "8888"}});
    login.click("BitBtn1");
    return application;
}

/// One run of the program, until it is killed.
int child(const QString& folder, const QString& run)
{
    const auto application = loggedIn(folder);
    if (!application)
        return 1;
    for (int save = 1;; ++save) {
        const QString name = QString("试楼%1-%2").arg(run).arg(save);
        saveProperty(name);
        report("P " + name);
        signContract(name);
        report("C " + name);
    }
}

/// Backs up, compacts or restores the data file through its window, again and again, until it is killed.
int maintainingChild(const QString& folder, const QString& entry)
{
    const auto application = loggedIn(folder);
    if (!application)
        return 1;
    for (int round = 1;; ++round) {
        Driver::mainForm().click(entry);
        const Window window = Driver::front();
        if (entry == "N28")
            window.paste("Edit1", folder + "/backup/outside.clb");
        report("started " + QString::number(round));
        window.click("BitBtn1");
        if (window.isOpen())
            throw Error("the window " + entry + " stayed open");
        report("finished " + QString::number(round));
    }
}

/// Kills the program after a random time of at most `longestMs`, or sooner if it ends, and returns that time.
int killAtRandom(QProcess& program, int longestMs)
{
    const int ms = QRandomGenerator::global()->bounded(longestMs);
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && program.state() != QProcess::NotRunning)
        program.waitForReadyRead(int(deadline.remainingTime()));
    program.kill();
    program.waitForFinished();
    return ms;
}

/// How many rows each table holds, one table a line, or what keeps the file from being read whole.
QStringList recordsOf(const QString& file)
{
    db::Connection connection;
    try {
        connection.open(file, os::Settings::defaultDatabasePassword);
        if (!connection.isIntact())
            return {"fails its integrity check"};
        QStringList counts;
        for (const QString& table :
             connection.query("select [name] from sqlite_master where [type]='table' order by 1").texts("name"))
            counts << table + ' ' + connection.texts("select count(*) as n from [" + table + ']', "n").value(0);
        return counts;
    } catch (const std::exception& failure) {
        return {QString("does not open: ") + failure.what()};
    }
}

int maintenanceTrial(const QString& office, int runs, int longestMs)
{
    Office folder;
    const QString data = folder.folder().dataFile();
    folder.connection().close();
    QFile::remove(data);
    if (!QFile::copy(office, data) || !QFile::copy(office, folder.folder().backupFolder() + "/outside.clb"))
        throw Error("cannot copy " + office);
    const QStringList records = recordsOf(data);
    int damaged = 0;
    for (const QString entry : {"N27", "N29", "N28"}) {
        int killedDuring = 0;
        int leftBehind = 0;
        for (int run = 1; run <= runs; ++run) {
            QProcess program;
            program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            program.start(QCoreApplication::applicationFilePath(), {"--maintain", folder.folder().path(), entry});
            while (program.state() != QProcess::NotRunning && !program.canReadLine())
                program.waitForReadyRead(60'000);
            const int ms = killAtRandom(program, longestMs);
            const QByteArrayList said = program.readAllStandardOutput().trimmed().split('\n');
            const bool during = said.last().startsWith("started");
            killedDuring += during;
            const QStringList inFolder = QFileInfo(data).dir().entryList(QDir::Files);
            QStringList inBackups = QDir(folder.folder().backupFolder()).entryList(QDir::Files);
            inBackups.removeOne("outside.clb");
            inBackups.removeOne("pellin.clb");
            leftBehind += inFolder.size() > 1 || !inBackups.isEmpty();

            const QStringList now = recordsOf(data);
            if (now != records) {
                ++damaged;
                std::cerr << entry.toStdString() << " run " << run << ", killed after " << ms
                          << " ms: " << now.join("; ").toStdString() << '\n';
            }
            std::cout << entry.toStdString() << " run " << run << ": killed after " << ms << " ms, "
                      << (during ? "during the work" : "between two rounds")
                      << "; beside the data file: " << inFolder.join(' ').toStdString()
                      << "; in backup/: " << (inBackups.isEmpty() ? "no draft" : inBackups.join(' ').toStdString())
                      << '\n'
                      << std::flush;
        }
        std::cout << entry.toStdString() << ": " << runs << " kills, " << killedDuring << " during the work, "
                  << leftBehind << " left a draft for the next start to clear\n";
    }
    std::cout << damaged << " data files damaged or incomplete\n";
    return damaged == 0 ? 0 : 1;
}

struct Ledger {
    QSet<QString> properties;
    QSet<QString> contracts;
};

/// What is wrong with the data file, or nothing.
QStringList faultsOf(const QString& file, const Ledger& saved)
{
    db::Connection connection;
    try {
        connection.open(file, os::Settings::defaultDatabasePassword);
    } catch (const std::exception& failure) {
        return {QString("does not open: ") + failure.what()};
    }
    if (!connection.isIntact())
        return {"fails its integrity check"};

    QStringList faults;
    QSet<QString> properties;
    for (const db::Record& row : connection.query("select [物业名称] from [房源信息]"))
        properties << row.text("物业名称");
    for (const QString& name : saved.properties) {
        if (!properties.contains(name))
            faults << "the saved property " + name + " is missing";
    }

    QSet<QString> contracts;
    for (const db::Record& row : connection.query(
             "select f.[物业名称] as name, f.[当前状态] as state, count(t.[员工编号]) as shares,"
             " sum(t.[分成比例]) as fraction from [签约信息] s left join [房源信息] f on f.[房源编号]=s.[房源编号]"
             " left join [签约提成] t on t.[合同编号]=s.[合同编号] group by s.[合同编号]")) {
        const QString name = row.text("name");
        contracts << name;
        if (row.text("shares") != "2" || std::abs(row.number("fraction") - 1) > 1e-9)
            faults << "the contract of " + name + " has " + row.text("shares") + " shares";
        if (row.text("state") != "已经成交")
            faults << "the property of the contract of " + name + " is " + row.text("state");
    }
    for (const QString& name : saved.contracts) {
        if (!contracts.contains(name))
            faults << "the saved contract of " + name + " is missing";
    }
    for (const db::Record& row : connection.query("select [物业名称] from [房源信息] where [当前状态]='已经成交'")) {
        if (!contracts.contains(row.text("物业名称")))
            faults << "the property " + row.text("物业名称") + " is dealt without a contract";
    }
    return faults;
}

int trial(int runs, int longestMs)
{
    Office office;
    office.addEmployee("001", "王芳");
    office.addEmployee("002", "李强");
    office.connection().close();
    const QString data = office.folder().dataFile();

    Ledger saved;
    int damaged = 0;
    int killedDuringStart = 0;
    int killedMidWrite = 0;
    for (int run = 1; run <= runs; ++run) {
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(),
                      {"--child", office.folder().path(), QString::number(run)});
        const int ms = killAtRandom(program, longestMs);
        if (program.exitStatus() != QProcess::CrashExit)
            std::cerr << "run " << run << " ended by itself with " << program.exitCode() << '\n';

        int finished = 0;
        for (const QByteArray& line : program.readAllStandardOutput().split('\n')) {
            const QString text = QString::fromUtf8(line);
            if (text.startsWith("P "))
                saved.properties << text.mid(2);
            else if (text.startsWith("C "))
                saved.contracts << text.mid(2);
            else
                continue;
            ++finished;
        }
        killedDuringStart += finished == 0;
        // The engine's journal shows that the kill fell into a write, which the next open rolls back.
        const bool midWrite = QFile::exists(data + "-journal") && QFileInfo(data + "-journal").size() > 0;
        killedMidWrite += midWrite;

        const QStringList faults = faultsOf(data, saved);
        if (!faults.isEmpty()) {
            ++damaged;
            const QString kept = office.path(QString("damaged-%1.cld").arg(run));
            QFile::copy(data, kept);
            std::cerr << "run " << run << ", killed after " << ms << " ms: " << faults.join("; ").toStdString()
                      << "\n  kept as " << kept.toStdString() << '\n';
        }
        std::cout << "run " << run << ": killed after " << ms << " ms, " << finished << " saves had finished"
                  << (midWrite ? ", in a write" : "") << '\n'
                  << std::flush;
    }
    std::cout << runs << " kills, " << killedDuringStart << " before the first save had finished, " << killedMidWrite
              << " in a write; " << saved.properties.size() << " properties and " << saved.contracts.size()
              << " contracts saved in all; " << damaged << " files damaged or incomplete\n";
    return damaged == 0 ? 0 : 1;
}

} // namespace

} // namespace velmora::test

int main(int argc, char* argv[])
try {
    using namespace velmora;
    test::useOffscreenDesktop();
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (arguments.value(0) == "--child" || arguments.value(0) == "--maintain") {
        const QApplication qt(argc, argv);
        Application::prepareQt(test::builtProgram());
        if (arguments.value(0) == "--maintain")
            return test::maintainingChild(arguments.value(1), arguments.value(2));
        return test::child(arguments.value(1), arguments.value(2));
    }
    const QCoreApplication qt(argc, argv);
    if (arguments.value(0) == "--maintenance")
        return test::maintenanceTrial(arguments.value(1), arguments.value(2, "10").toInt(),
                                      arguments.value(3, "5000").toInt());
    return test::trial(arguments.value(0, "200").toInt(), arguments.value(1, "6000").toInt());
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 2;
}
