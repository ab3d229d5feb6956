#include "support/otherprogram.h"
#include "support/program.h"

#include <QDir>

#include <sys/stat.h>

namespace velmora::test {

namespace {

/// The permission bits of a file or folder, in the digits of chmod.
QString modeOf(const QString& path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return "missing";
    return QString::number(status.st_mode & 07777, 8);
}

void setMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

/// An office under the umask of most desktops, which lets every account read what a program creates unless the
/// program says otherwise. Its data file and folders are as an earlier install left them: readable by all.
class FileModes : public ProgramTest {
protected:
    FileModes()
    {
        setMode(data, 0644);
        for (const QString& folder : {office.folder().path() + "/data", office.folder().backupFolder()})
            setMode(folder, 0755);
    }

    ~FileModes() override { ::umask(m_umask); }

    const QString data = office.folder().dataFile();
    const QString backup = office.folder().backupFolder() + "/pellin.clb";
    const QString autoBackups = office.path("home/velmora/ccbak");

private:
    mode_t m_umask = ::umask(022);
};

} // namespace

TEST_F(FileModes, WhatTheProgramWritesIsTheOfficesAloneAndWhatItOnlyReadsKeepsItsMode)
{
    logIn();
    open("N27").click("BitBtn1");
    EXPECT_EQ(modeOf(backup), "600");
    EXPECT_EQ(modeOf(office.folder().backupFolder()), "755");
    EXPECT_EQ(modeOf(data), "644");

    const Window restore = open("N28");
    restore.paste("Edit1", backup);
    restore.click("BitBtn1");
    EXPECT_EQ(modeOf(data), "600");
    EXPECT_EQ(modeOf(backup), "600");

    setMode(data, 0644);
    open("N29").click("BitBtn1");
    EXPECT_EQ(modeOf(data), "600");
    EXPECT_EQ(modeOf(office.folder().path() + "/data"), "755");
    EXPECT_THAT(messages(), ElementsAre(notice("恭喜，您已经备份数据成功！"), notice("恭喜，您已经恢复数据成功！"),
                                        notice("恭喜，您已经压缩数据成功！")));

    // The automatic backup makes its folders, and the folder above them, for the account alone.
    mainForm().click("ToolButton10");
    EXPECT_TRUE(hasFinished);
    const QString todays = autoBackups + "/pellin240315.clb";
    for (const QString& path : {office.path("home/velmora"), autoBackups})
        EXPECT_EQ(modeOf(path), "700") << path.toStdString();
    EXPECT_EQ(modeOf(todays), "600");

    // A folder that the office has opened to others stays so, but a backup written anew is its own again.
    setMode(autoBackups, 0755);
    setMode(todays, 0644);
    logIn().click("ToolButton10");
    EXPECT_EQ(modeOf(autoBackups), "755");
    EXPECT_EQ(modeOf(todays), "600");
    EXPECT_THAT(messages(), ElementsAre(question("您确定退出本系统吗？"), question("您确定退出本系统吗？")));
}

TEST_F(FileModes, ADraftIsTheOfficesAloneFromItsFirstByte)
{
    const QDir folder(office.folder().backupFolder());
    OtherProgram halfWay(data, OtherProgram::Holds::HalfABackup, folder.path());
    const QStringList drafts = folder.entryList(QDir::Files);
    ASSERT_THAT(drafts, testing::SizeIs(1));
    EXPECT_EQ(modeOf(folder.filePath(drafts.first())), "600");
}

} // namespace velmora::test
