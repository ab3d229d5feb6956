/*
 * Breaks off each operation that rewrites the data file or its backup, and checks that both files
 * still hold a complete old or new state. An attempt puts known bytes in both files, forks, and
 * runs the operation in the child under a limit on file size or until it is killed. The child
 * reports by its exit code, and the parent then opens the files itself to count their rows.
 * Leftovers in the folders pass on to the next attempt on purpose, since a later run has to cope
 * with them.
 */
#include "admin/sjql.h"
#include "support/filesizelimit.h"
#include "support/program.h"

#include <QDir>

#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace velmora::test {

namespace {

using Effect = FileSizeLimit::Effect;
using Clock = std::chrono::steady_clock;

/// A ready key, which spares each of the many connections here the slow derivation of one from a password.
const QString key = "x'" + QString(64, 'a') + "'";

/// How many follow-ups, properties and customers a file holds.
const QString current = "200|1|1";
// The state of the backup: 200 follow-ups and one property, saved before the customer was added.
const QString earlier = "200|1|0";
const QString none = "0|0|0";

/// A running copy of the program, without its windows.
struct Copy {
    explicit Copy(const QString& path)
        : dataFile(dm.mainADOC, path, key)
    {
        dataFile.ConnectDataFile();
    }

    // Three counts joined by bars, or "damaged" if the file can be read but fails the integrity
    // check. A file that cannot be queried at all throws instead.
    QString contents()
    {
        QStringList counts;
        for (const QString table : {"房源跟进", "房源信息", "客户信息"})
            counts << dm.mainADOC.query("select count(*) as n from [" + table + ']')[0].text("n");
        return dm.mainADOC.isIntact() ? counts.join('|') : "damaged";
    }

    TvelmoraDMForm dm;
    db::DataFile dataFile;
};

// One operation under test, with the contents expected of both files once it has run to its end.
struct Operation {
    const char* name;
    void (*run)(Copy& copy, const QString& backup);
    QString dataAfterwards;
    QString backupAfterwards;
};

const Operation operations[]{
    {"backup", [](Copy& copy, const QString& backup) { copy.dataFile.backUpTo(backup); }, current, current},
    {"restore", [](Copy& copy, const QString& backup) { copy.dataFile.restoreFrom(backup); }, earlier, earlier},
    {"compaction", [](Copy& copy, const QString&) { copy.dataFile.compact(); }, current, earlier},
    {"clean-up", [](Copy& copy, const QString&) { clearBusiness(copy.dm); }, none, earlier},
};

// Left at its defaults, this is no fault at all: the limit is 2^40 bytes, far above what the files
// here reach, and nothing is killed.
struct Fault {
    qint64 sizeLimit = qint64(1) << 40;
    Effect effect = Effect::WriteFails;
    std::optional<Clock::duration> killAfter = {};
};

// Travels from child to parent as the exit code. The child itself returns one of the first three;
// Killed is what the parent concludes when a signal ended it.
enum class Outcome { Done, Refused, LeftUnusable, Killed };

} // namespace

class Faults : public testing::Test {
protected:
    Faults()
    {
        // The business lies at the end of the file, so a limit can let the journal pass and stop the file's own pages.
        office.insert("员工信息", {{"员工编号", "001"}, {"备注", QString(400'000, 'x')}});
        // 200 texts of 1500 characters make 300,000, written after the 400,000 of the remark
        // above.
        office.connection().transaction([this] {
            for (int row = 0; row < 200; ++row)
                office.addFollowUp({{"跟进内容", QString(1500, 'y')}});
        });
        office.addProperty("FC202403150001");
        office.connection().executeScript("pragma rekey = \"" + key.toUtf8() + '"');
        m_earlier = readFile(data);
        office.addCustomer("KH202403150001");
        // Closed before the file is read, and before any child is forked, so no child inherits an
        // open connection.
        office.connection().close();
        m_current = readFile(data);
    }

    qint64 percentOfFile(int percent) const { return m_current.size() * percent / 100; }

    /// Runs the operation in a child process, on the current data file and the earlier backup.
    /// Whatever else former runs have left in the folders stays.
    Outcome attempt(const Operation& operation, const Fault& fault)
    {
        writeFile(data, m_current);
        writeFile(backup, m_earlier);
        const pid_t child = ::fork();
        if (child < 0)
            throw Error("cannot fork");
        // _exit() ends the child here, without running the parent's exit handlers or the rest of
        // the tests a second time.
        if (child == 0)
            ::_exit(int(runAsChild(operation, fault)));
        if (fault.killAfter) {
            // The child may have ended already. Until waitpid() collects it its number is not
            // reused, so the signal reaches no other process and the exit code stays as it was.
            std::this_thread::sleep_for(*fault.killAfter);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? Outcome(WEXITSTATUS(status)) : Outcome::Killed;
    }

    Office office;
    const QString data = office.folder().dataFile();
    const QString backup = office.folder().backupFolder() + "/pellin.clb";

private:
    // An exception other than Error ends the child through noexcept, and the parent sees that as
    // Killed.
    Outcome runAsChild(const Operation& operation, const Fault& fault) const noexcept
    try {
        Copy copy(data);
        try {
            const FileSizeLimit limit(fault.sizeLimit, fault.effect);
            operation.run(copy, backup);
            return Outcome::Done;
        } catch (const Error&) {
            // The limit object is gone by now, so the count does not run under it. Refused means
            // that the connection still works and sees the old data; if counting throws, the outer
            // handler answers LeftUnusable.
            return copy.contents() == current ? Outcome::Refused : Outcome::LeftUnusable;
        }
    } catch (const Error&) {
        return Outcome::LeftUnusable;
    }

    QByteArray m_earlier;
    QByteArray m_current;
};

TEST_F(Faults, LeaveEachFileWhollyOldOrWhollyNew)
{
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        for (const int percent : {1, 25, 80, 95}) {
            for (const Effect effect : {Effect::WriteFails, Effect::ProcessDies}) {
                SCOPED_TRACE(testing::Message() << "at " << percent << "% of the file, effect " << int(effect));
                // A failed write must come back as an error with the data unchanged; a dying
                // process can report nothing.
                EXPECT_EQ(attempt(operation, {percentOfFile(percent), effect}),
                          effect == Effect::WriteFails ? Outcome::Refused : Outcome::Killed);
                EXPECT_EQ(Copy(data).contents(), current);
                EXPECT_EQ(Copy(backup).contents(), earlier);
            }
        }

        // The next attempt succeeds, and clears away what the last one has left.
        const auto start = Clock::now();
        EXPECT_EQ(attempt(operation, {}), Outcome::Done);
        // Also counts the writing of the two files and the fork, so the last kills below may come
        // after the child has finished.
        const auto duration = Clock::now() - start;
        EXPECT_EQ(Copy(data).contents(), operation.dataAfterwards);
        EXPECT_EQ(Copy(backup).contents(), operation.backupAfterwards);
        // Each folder holds its one file and nothing else: no journal and no draft.
        for (const QFileInfo& file : {QFileInfo(data), QFileInfo(backup)})
            EXPECT_THAT(file.dir().entryList(QDir::Files), ElementsAre(file.fileName()));

        for (int tenths = 1; tenths <= 10; ++tenths) {
            SCOPED_TRACE(testing::Message() << "killed after " << tenths << " tenths of its time");
            // The outcome is not checked, because the child may win the race; either state is
            // right for each file. If the full run took 200 ms, the third kill comes after 60 ms.
            attempt(operation, {.killAfter = duration * tenths / 10});
            EXPECT_THAT(Copy(data).contents(), testing::AnyOf(current, operation.dataAfterwards));
            EXPECT_THAT(Copy(backup).contents(), testing::AnyOf(earlier, operation.backupAfterwards));
        }
        // One undisturbed run clears the leftovers, so that the next operation starts without
        // them.
        attempt(operation, {});
    }
}

TEST_F(Faults, TheJournalOfACrashedCopyDoesNotReachTheRestoredFile)
{
    // The last entry, the clean-up; an operation added after it would change what this test runs.
    // The assertion below makes sure that a journal was in fact left behind.
    attempt(std::end(operations)[-1], {percentOfFile(80), Effect::ProcessDies});
    ASSERT_TRUE(QFile::exists(data + "-journal"));

    db::Connection connection;
    db::DataFile(connection, data, key).restoreFrom(backup);

    // Compares bytes, so even one old page played back from the journal would show. EXPECT_TRUE
    // keeps a failure from printing both files.
    EXPECT_TRUE(readFile(data) == readFile(backup));
}

} // namespace velmora::test
