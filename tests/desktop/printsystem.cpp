#include "support/forms.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

namespace velmora::test {

namespace {

/// What the page set-up of the printer set-up shows.
struct Paper {
    QString name;
    bool isLandscape = false;

    bool operator==(const Paper&) const = default;
    friend void PrintTo(const Paper& paper, std::ostream* out)
    {
        *out << paper.name.toStdString() << (paper.isLandscape ? " landscape" : "");
    }
};

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool ran = process.waitForFinished(10'000) && process.exitStatus() == QProcess::NormalExit;
    if (!ran || process.exitCode() != 0)
        throw Error(program + ' ' + arguments.join(' ') + ": "
                    + QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace

/// Beside a print system of its own (tests/desktop/session --printers), with the PDF printers A, the default, and B.
/// They hold the jobs that they take, so that nothing is written outside the print system's folder. An administrator
/// changes them by the print system's own commands.
class PrintSystem : public ProgramTest {
protected:
    PrintSystem()
    {
        for (const QString printer : {"A", "B"}) {
            run("lpadmin",
                {"-p", printer, "-E", "-v", "cups-pdf:/" + printer, "-P", "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"});
            run("cupsdisable", {printer});
        }
        run("lpadmin", {"-d", "A"});
        for (int serial = 1; serial <= 30; ++serial)
            office.addProperty(QString("FC20240315%1").arg(serial, 4, 10, QChar('0')));
        logIn();
        mainForm().click("BitBtn4");
    }

    ~PrintSystem() override
    {
        for (const QString& printer : run("lpstat", {"-e"}).split('\n', Qt::SkipEmptyParts))
            run("lpadmin", {"-x", printer});
    }

    static Window preview() { return previews().first(); }

    /// The numbers of the jobs that the printer has taken.
    static QStringList jobsOf(const QString& printer)
    {
        QStringList jobs;
        for (const QString& line : run("lpstat", {"-W", "all", "-o", printer}).split('\n', Qt::SkipEmptyParts))
            jobs << line.section(' ', 0, 0);
        return jobs;
    }

    /// The size in points of the pages of a job that a printer holds, as "612 x 792".
    static QString pageSizeOf(const QString& job)
    {
        const QDir spool = QFileInfo(qEnvironmentVariable("CUPS_SERVER")).dir().filePath("spool");
        const QString document
            = spool.filePath(QString("d%1-001").arg(job.section('-', -1).toInt(), 5, 10, QChar('0')));
        static const QRegularExpression size(R"(Page size:\s+(\S+ x \S+) pts)");
        return size.match(run("pdfinfo", {document})).captured(1);
    }

    /// Goes through the real printer set-up and its page set-up: chooses a printer, and a paper if one is given.
    /// Returns the paper that the page set-up showed when it opened.
    static Paper setUp(const QString& printer, const std::optional<Paper>& paper = {})
    {
        Paper shown;
        bool hasChosen = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            if (dialog->inherits("QPrintPropertiesDialog")) {
                auto* papers = dialog->findChild<QComboBox*>("pageSizeCombo");
                auto* landscape = dialog->findChild<QRadioButton*>("landscape");
                shown = {papers->currentText(), landscape->isChecked()};
                if (paper) {
                    papers->setCurrentIndex(papers->findText(paper->name));
                    dialog->findChild<QRadioButton*>(paper->isLandscape ? "landscape" : "portrait")->click();
                }
                dialog->accept();
            } else if (hasChosen) {
                dialog->accept();
            } else {
                auto* printers = dialog->findChild<QComboBox*>("printers");
                printers->setCurrentIndex(printers->findText(printer));
                hasChosen = true;
                QMetaObject::invokeMethod(dialog->findChild<QWidget*>("properties"), "click", Qt::QueuedConnection);
            }
        });
        answer.start(10);
        preview().click("ToolButton10");
        return shown;
    }
};

TEST_F(PrintSystem, SaysSoWhenThePrinterHasGoneOrRefusesTheJobAndPrintsNowhereElse)
{
    setUp("B");
    preview().click("ToolButton11");
    EXPECT_THAT(messages(), IsEmpty());
    ASSERT_THAT(jobsOf("B"), SizeIs(1));

    // What an administrator does to the printer, and what undoes it.
    const struct {
        QStringList fault, mend;
    } faults[] = {
        {{"cupsreject", "B"}, {"cupsaccept", "B"}},
        {{"lpadmin", "-p", "B", "-u", "deny:root"}, {"lpadmin", "-p", "B", "-u", "allow:all"}},
        {{"lpadmin", "-x", "B"}, {}},
    };
    int printed = 1;
    for (const auto& [fault, mend] : faults) {
        SCOPED_TRACE(fault.join(' ').toStdString());
        run(fault[0], fault.mid(1));
        preview().click("ToolButton11");
        EXPECT_THAT(messages(), ElementsAre(error("无法打印，请检查打印机设置。")));
        EXPECT_EQ(QApplication::activeWindow(), &preview().widget());
        EXPECT_THAT(jobsOf("A"), IsEmpty());
        if (mend.isEmpty())
            continue;
        EXPECT_THAT(jobsOf("B"), SizeIs(printed));
        run(mend[0], mend.mid(1));
        preview().click("ToolButton11");
        EXPECT_THAT(messages(), IsEmpty());
        EXPECT_THAT(jobsOf("B"), SizeIs(++printed));
    }
}

TEST_F(PrintSystem, ShowsThePaperInUseInThePageSetUpAndKeepsItWhenNothingChanges)
{
    const Paper letter{"US Letter", true};
    EXPECT_EQ(setUp("B", letter).name, "A4");
    EXPECT_EQ(setUp("B"), letter);
    EXPECT_EQ(setUp("B"), letter);
    preview().click("ToolButton11");
    EXPECT_THAT(messages(), IsEmpty());
    const QStringList jobs = jobsOf("B");
    ASSERT_THAT(jobs, SizeIs(1));
    EXPECT_EQ(pageSizeOf(jobs[0]), "792 x 612");
}

} // namespace velmora::test
