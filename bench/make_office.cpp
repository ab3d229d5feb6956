// Makes a program folder with a realistic office in its data file, for looking at windows and for measuring.
//   make_office FOLDER [--properties 100000] [--customers 100000] [--followups 300000] [--seed 1] [--until 2024-03-15]

#include "bench/office.h"
#include "os/error.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <iostream>

int main(int argc, char* argv[])
{
    using namespace velmora;
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.first().startsWith("--")) {
        std::cerr << "usage: make_office FOLDER [--employees N] [--properties N] [--customers N] [--followups N]\n"
                     "       [--customer-followups N] [--calls N] [--contracts N] [--reminders N] [--days N]\n"
                     "       [--seed N] [--until yyyy-mm-dd]\n";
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
