// Makes a program folder with a realistic office in its data file, for looking at windows and for measuring.
// Run without arguments, it names its options with their defaults, which are those of bench::OfficeSize. The office
// that the benchmarks measure is about the size of
//   make_office FOLDER --properties 100000 --customers 100000 --followups 300000

#include "bench/office.h"
#include "os/error.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <iostream>

namespace {

/// "usage: make_office FOLDER" and the options, as many to a line as fit in 100 characters.
void printUsage()
{
    const QString start = "usage: make_office FOLDER";
    QString line = start;
    for (const QString& option : velmora::bench::officeSizeOptions()) {
        if (line.size() + 1 + option.size() > 100) {
            std::cerr << line.toStdString() << '\n';
            line = QString(start.indexOf("make_office"), ' ') + option;
        } else {
            line += ' ' + option;
        }
    }
    std::cerr << line.toStdString() << '\n';
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace velmora;
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.first().startsWith("--")) {
        printUsage();
        return 2;
    }
    try {
        const os::ProgramFolder folder(arguments.takeFirst());
        QElapsedTimer timer;
        timer.start();
        bench::makeOffice(folder, VELMORA_DATA_FILE, bench::readOfficeSize(arguments));
        std::cout << folder.dataFile().toStdString() << " filled in " << timer.elapsed() << " ms\n";
    } catch (const std::exception& error) {
        std::cerr << "make_office: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
