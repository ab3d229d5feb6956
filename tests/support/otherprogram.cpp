/*
 * Drives a helper process over its standard input and output, one line at a time. The helper
 * reports once after starting, and tell() then sends it one command and reads the reply after
 * waiting for it to end.
 */
#include "support/otherprogram.h"

#include <gtest/gtest.h>

namespace velmora::test {

namespace {

constexpr int patienceMs = 60'000;

} // namespace

OtherProgram::OtherProgram(const QString& dataFile, Holds holds, const QString& backupFolder)
    : OtherProgram(dataFile, holds, backupFolder, Started{})
{
    EXPECT_EQ(answer(), "ready");
}

OtherProgram::OtherProgram(const QString& dataFile, Holds holds, const QString& backupFolder, Started)
{
    // Indexed by the value of Holds, so the order here must match the enumeration.
    static const QStringList modes{"idle", "read", "write", "backup", "wal", "walread", "spill", "walcheckpointed"};
    m_process.start(VELMORA_OTHER_PROGRAM, {dataFile, modes.at(int(holds)), backupFolder});
}

QString OtherProgram::triesToHold(const QString& dataFile, Holds holds)
{
    OtherProgram other(dataFile, holds, {}, Started{});
    return other.answer();
}

OtherProgram::~OtherProgram()
{
    m_process.kill();
    m_process.waitForFinished(patienceMs);
}

QString OtherProgram::letGo()
{
    return tell("\n");
}

QString OtherProgram::leaveWriteAheadLog()
{
    return tell("delete\n");
}

QString OtherProgram::rollBack()
{
    return tell("rollback\n");
}

QString OtherProgram::tell(const QByteArray& line)
{
    m_process.write(line);
    m_process.waitForFinished(patienceMs);
    return answer();
}

QString OtherProgram::answer()
{
    // Output may arrive in pieces, so this waits for a whole line. On a timeout or an ended
    // process it returns what is there, perhaps nothing.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(patienceMs)) { }
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

} // namespace velmora::test
