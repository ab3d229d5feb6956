// Opens every window of the program on a filled office, grabs each to a PNG file, and prints every report to PDF,
// once from an empty office and once from a filled one. Each page of a page control is grabbed on its own.
//
//     screenshots FOLDER [WIDTHxHEIGHT [SCALE]]
//
// The screen is 1366×768 at a scale of 1 unless it says otherwise; "1920x1080 1.5" is a full-HD screen at 150 %.
//
// The README's pictures in docs/images are mainForm-PageControl1-3.png, qyxxForm.png and zhtjForm-所处区域.png
// at 1366×768, each reduced to 256 colours: convert SHOT -strip -colors 256 PNG8:docs/images/NAME.png

#include "bench/office.h"
#include "support/program.h"
#include "ui/datebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <iostream>

namespace velmora::test {

namespace {

/// Steps in the window in front: the name of a control to click, "Name=input" to fill in an input, "Grid@row" to
/// click a row of a grid, or "double:Name" to double-click a control.
using Steps = QStringList;

// One picture or report to take. For a window, `window` is also the name that the window in front
// must have after the steps; for a report it serves only as the start of the file names.
struct Shot {
    QString window;
    Steps steps;
    QString file = {}; ///< If it is not the window's name.
};

// Every window that a user can open, and the way there. The first step is taken in the main window.
const std::vector<Shot> windows{
    {"mainForm", {}},
    {"reloginForm", {"ToolButton9"}},
    {"changemmForm", {"ToolButton6"}},
    {"srfForm", {"N7"}},
    {"czszForm", {"N26"}},
    {"gzrysingleForm", {"N26", "BitBtn1"}},
    {"gsxxForm", {"N23"}},
    {"csszForm", {"N22"}},
    {"csszsForm", {"N22", "BitBtn2"}},
    {"htybForm", {"N24"}},
    {"htxxForm", {"N24", "SpeedButton2"}},
    {"ygglForm", {"N25"}},
    {"ygxxForm", {"N25", "SpeedButton2"}},
    {"bmglForm", {"N25", "SpeedButton6"}},
    {"bmxxForm", {"N25", "SpeedButton6", "SpeedButton2"}},
    {"backupForm", {"N27"}},
    {"selctdirectoryForm", {"N27", "BitBtn2"}},
    {"restoreForm", {"N28"}},
    {"sjysForm", {"N29"}},
    {"sjqlForm", {"N30"}},
    {"bqxxForm", {"N31"}},
    {"xtjsForm", {"N33"}},
    {"fyglForm", {"N8"}},
    {"fyxxForm", {"N8", "SpeedButton2"}},
    {"fyxxForm", {"N8", "SpeedButton2", "SpeedButton5"}, "fyxxForm-photo"},
    {"photoForm", {"N8", "SpeedButton2", "SpeedButton5", "double:Image1"}},
    {"xzgwForm", {"N8", "SpeedButton2", "SpeedButton1"}},
    {"xzssForm", {"N8", "SpeedButton2", "SpeedButton2"}},
    {"zsfcxForm", {"N8", "SpeedButton8"}},
    {"khbmxxForm", {"DBGrid2@0", "N35"}},
    {"fycxForm", {"N16", "BitBtn1"}},
    {"mdztForm", {"N11"}},
    {"fygjForm", {"N10"}},
    {"fygjxxForm", {"N10", "SpeedButton5"}},
    {"gjcxForm", {"ToolButton4"}},
    {"khglForm", {"N12"}},
    {"khxxForm", {"N12", "SpeedButton2"}},
    {"khcxForm", {"N12", "SpeedButton8"}},
    {"khgjForm", {"N14"}},
    {"kycxForm", {"N17", "BitBtn1"}},
    {"ldjlForm", {"N15"}},
    {"ldtxForm", {"N15", "SpeedButton2"}},
    {"cjglForm", {"N9"}},
    {"qyxxForm", {"N9", "ComboBox1=已签约", "SpeedButton2"}},
    {"xzkhForm", {"N9", "ComboBox1=未签约", "SpeedButton1", "ComboBox1=已登记客户"}},
    {"fcxxForm", {"N9", "ComboBox1=已签约", "SpeedButton2", "BitBtn2"}},
    {"xzhtwbForm", {"N9", "SpeedButton3"}},
    {"qycxForm", {"N13"}},
    {"tcmxForm", {"N19", "BitBtn1"}},
    {"tchzForm", {"N21", "BitBtn1"}},
    {"txglForm", {"N18", "BitBtn1"}},
    {"txxxForm", {"N18", "BitBtn1", "SpeedButton2"}},
    {"zhtjForm", {"N20", "BitBtn1"}},
};

// Every report, and the button that prints it.
const std::vector<Shot> reports{
    {"fyxxreport", {"N8", "SpeedButton5"}},
    {"mdztreport-rent", {"N11", "SpeedButton3"}},
    {"mdztreport-sale", {"N11", "SpeedButton4"}},
    {"fygjreport", {"N10", "SpeedButton8"}},
    {"ygxxreport", {"N25", "SpeedButton5"}},
    {"khxxreport", {"N12", "SpeedButton5"}},
    {"ldjlreport", {"N15", "SpeedButton5"}},
    {"cjxxreport", {"N9", "DateEdit1=2023-03-15", "SpeedButton12", "SpeedButton11"}},
    {"txglreport", {"N18", "BitBtn1", "SpeedButton5"}},
    {"tcmxreport", {"N19", "BitBtn1", "SpeedButton2"}},
    {"tchzreport", {"N21", "BitBtn1", "SpeedButton2"}},
};

/// Runs a function whenever the object that it watches is shown.
class GrabOnShow : public QObject {
public:
    explicit GrabOnShow(std::function<void()> grab)
        : m_grab(std::move(grab))
    {
    }

    // Returns false so that the watched object still gets the event and is shown as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            m_grab();
        return false;
    }

private:
    std::function<void()> m_grab;
};

// Uses the test fixture outside a test runner: main constructs it and calls run(), which goes
// through the windows and counts what failed. A failed shot is reported and the tour goes on with
// the next one.
class Tour : public ProgramTest {
public:
    explicit Tour(const QString& folder)
        : m_folder(folder)
    {
        // Creates the output folder itself, with any parents that it lacks.
        m_folder.mkpath(".");
        // Messages are printed and answered here, so that no box stops a walk halfway.
        // takeQtsOwn() takes this answerer away for a while to show the real boxes.
        ui::setMessageAnswerer([](const ui::Message& message) {
            std::cerr << "  message: " << message.text.toStdString() << '\n';
            return true;
        });
    }

    // The test framework declares this as pure virtual, so the class could not be instantiated
    // without it.
    void TestBody() override { }

    // The order matters: the splash and login windows are grabbed before the first login, and the
    // empty reports are printed before fillOffice(), as nothing empties the office again
    // afterwards. Returns the number of failures.
    int run()
    {
        start();
        grab("splashForm", window("splashForm").widget());
        grab("LoginForm", window("LoginForm").widget());
        logIn();
        printEveryReport("empty");

        fillOffice();
        logIn();
        chooseAPropertyWithMatches();
        writeCaptions();
        for (const Shot& shot : windows)
            take(shot);
        // All these shots open the same window, so the statistic goes into the file name, as in
        // zhtjForm-房屋来源.png.
        for (const QString statistic :
             {"房屋来源", "房源状态", "物业用途", "物业类别", "所处区域", "出租出售", "客户来源",
              "客户状态", "需求用途", "需求类别", "需求区域", "求租求购", "房源数量", "客源数量",
              "成交数量", "日增房源", "月增房源", "日增客源", "月增客源", "日营业额", "月营业额"})
            take({"zhtjForm", {"N20", "TreeView1=" + statistic, "BitBtn1"}, "zhtjForm-" + statistic});
        takeQtsOwn();
        printEveryReport("full");
        takeTheProgressWindow();
        return m_failures;
    }

private:
    // Walks to one window, checks that it is the expected one and grabs it with its pages.
    void take(const Shot& shot)
    {
        try {
            walk(shot.steps);
            const Window shown = front();
            // Without this check, steps that led elsewhere would save the wrong window under this
            // name.
            if (shown.name() != shot.window)
                throw Error(shot.steps.join(' ') + " opens " + shown.name());
            grabWithPages(shot.file.isEmpty() ? shot.window : shot.file, shown.widget());
        } catch (const std::exception& failure) {
            fail(shot.file.isEmpty() ? shot.window : shot.file, failure);
        }
        // Outside the try block, so that the next shot starts from the main window after a failure
        // too.
        closeAllButTheMainWindow();
    }

    // Writes a picture of the preview and a PDF for each report, with the state in both names:
    // fyxxreport-empty.png and fyxxreport-empty.pdf, for example.
    void printEveryReport(const QString& state)
    {
        for (const Shot& report : reports) {
            const QString name = report.window + '-' + state;
            try {
                walk(report.steps);
                // Exactly one preview must be open, so that first() below is surely the one that
                // these steps opened.
                if (previews().size() != 1)
                    throw Error("no preview");
                const Window preview = previews().first();
                grab(name, preview.widget());
                preview.printTo(m_folder.filePath(name + ".pdf"));
            } catch (const std::exception& failure) {
                fail(name, failure);
            }
            closeAllButTheMainWindow();
        }
    }

    static bool isTree(const QString& name) { return front().widget().findChild<QTreeWidget*>(name); }

    // front() is asked again at each step, so a step acts in the window that the one before it
    // opened. {"N25", "SpeedButton6", "SpeedButton2"} clicks N25 in the main window, SpeedButton6
    // in the window that this opens, and SpeedButton2 in the next.
    static void walk(const Steps& steps)
    {
        for (const QString& step : steps) {
            // The kinds are told apart by their marks, and a step without one is a plain click.
            // "DBGrid2@0" clicks row 0 of DBGrid2, and "double:Image1" loses its first 7
            // characters and double-clicks Image1. An input must not contain a second "=": the
            // split would give three parts, and the step would no longer be taken for an input.
            if (const QStringList input = step.split('='); input.size() == 2 && isTree(input[0]))
                front().choose(input[0], input[1]);
            else if (input.size() == 2)
                front().fill({{input[0], input[1]}});
            else if (step.startsWith("double:"))
                front().doubleClick(step.mid(7));
            else if (const QStringList row = step.split('@'); row.size() == 2)
                front().clickRow(row[0], row[1].toInt());
            else
                front().click(step);
        }
    }

    /// The window, and then each further page of each page control that is shown with it.
    void grabWithPages(const QString& name, QWidget& window)
    {
        // This first picture already shows the current page of each page control, so the loop
        // below skips that page.
        grab(name, window);
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            if (!tabs->isVisible())
                continue;
            const int first = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                if (page == first || !tabs->isTabVisible(page))
                    continue;
                tabs->setCurrentIndex(page);
                settle();
                // Pages are numbered from 1 in the file names: index 2 of PageControl1 in mainForm
                // gives mainForm-PageControl1-3.
                grab(QString("%1-%2-%3").arg(name, tabs->objectName()).arg(page + 1), window);
            }
            // Goes back to the page that was open, so that the pictures of another page control in
            // this window show it as it first was.
            tabs->setCurrentIndex(first);
            settle();
        }
    }

    /// Says where a grid narrows a figure or cuts a text short, which is easy to miss in a picture.
    static void reportTightCells(const QString& name, const QWidget& window)
    {
        // Pixels added to a text's own width for the space beside it in a cell: a text 80 pixels
        // wide needs a column of at least 84.
        constexpr int insets = 4;
        for (const QTableView* grid : window.findChildren<QTableView*>()) {
            if (!grid->isVisible())
                continue;
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                if (grid->isColumnHidden(column))
                    continue;
                // Only the first 200 rows are measured, which bounds the work on a long grid.
                for (int row = 0; row < std::min(grid->model()->rowCount(), 200); ++row) {
                    const QString text = grid->model()->index(row, column).data().toString().simplified();
                    const int needed = grid->fontMetrics().horizontalAdvance(text) + insets;
                    if (needed > grid->columnWidth(column)) {
                        std::cerr << "  tight: " << name.toStdString() << ' ' << grid->objectName().toStdString() << ' '
                                  << grid->model()->headerData(column, Qt::Horizontal).toString().toStdString() << ' '
                                  << grid->columnWidth(column) << " < " << needed << ' ' << text.toStdString() << '\n';
                        // One cell is enough to report a column, so each column gets at most one
                        // line.
                        break;
                    }
                }
            }
        }
    }

    /// Says where a window runs off the screen, or a control is narrower than its caption.
    static void reportWhatDoesNotFit(const QString& name, const QWidget& window)
    {
        const QRect screen = window.screen()->availableGeometry();
        // Only a top-level window has a place of its own on the screen. The frame is measured with
        // its title bar and borders, against the screen without the space that the desktop
        // reserves.
        if (window.isWindow() && !screen.contains(window.frameGeometry())) {
            const QRect frame = window.frameGeometry();
            std::cerr << "  off screen: " << name.toStdString() << ' ' << frame.width() << 'x' << frame.height()
                      << " at " << frame.x() << ',' << frame.y() << " on " << screen.width() << 'x' << screen.height()
                      << '\n';
        }
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            const auto* tool = qobject_cast<const QToolButton*>(control);
            // A tool button that shows only its icon has no caption to cut. It has to be ruled out
            // by name, since QToolButton is a QAbstractButton too.
            const bool hasCaption
                = (qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLabel*>(control))
               && !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly);
            // The size hint is the width that the control asks for to show its whole caption.
            if (hasCaption && control->isVisible() && control->width() < control->sizeHint().width()) {
                std::cerr << "  cut: " << name.toStdString() << ' ' << control->objectName().toStdString() << ' '
                          << control->property("text").toString().toStdString() << ' ' << control->width() << " < "
                          << control->sizeHint().width() << '\n';
            }
        }
    }

    // Saves one picture, with a check of the layout before it and of the grids after it. The
    // checks only print what they find and do not count as failures; a picture that cannot be
    // written throws, which take() and printEveryReport() turn into a counted failure.
    void grab(const QString& name, QWidget& widget)
    {
        settle();
        reportWhatDoesNotFit(name, widget);
        const QString path = m_folder.filePath(name + ".png");
        if (!widget.grab().save(path))
            throw Error("cannot write " + path);
        std::cout << path.toStdString() << '\n';
        reportTightCells(name, widget);
    }

    void fail(const QString& name, const std::exception& failure)
    {
        std::cerr << name.toStdString() << ": " << failure.what() << '\n';
        ++m_failures;
    }

    // Brings the program back to the state from which every walk starts.
    static void closeAllButTheMainWindow()
    {
        // Closing the topmost modal window makes the one below it active, so the windows go one by
        // one from the top. The limit of 10 rounds ends the loop if a window refuses to close.
        for (int round = 0; round < 10 && QApplication::activeModalWidget(); ++round)
            QApplication::activeModalWidget()->close();
        for (const Window& preview : previews())
            preview.widget().close();
        settle();
    }

    /// So that the desktop shows what it is for.
    static void chooseAPropertyWithMatches()
    {
        const Window desktop = mainForm();
        const auto rows = std::min<qsizetype>(100, desktop.rows("DBGrid1").size());
        // Clicks down the first grid until the second one has rows, for at most 100 rows. The shot
        // of khbmxxForm also depends on this, as its first step clicks row 0 of DBGrid2.
        for (int row = 0; row < rows && desktop.rows("DBGrid2").isEmpty(); ++row)
            desktop.clickRow("DBGrid1", row);
    }

    /// It stands only while the data file is worked on, so it is grabbed as it is shown, during a compaction.
    void takeTheProgressWindow()
    {
        QWidget& progress = window("ysgcForm").widget();
        // The filter must be installed before the walk, because the window comes and goes within
        // the click that starts the compaction.
        GrabOnShow grabber([&] { grab("ysgcForm", progress); });
        progress.installEventFilter(&grabber);
        walk({"N29", "BitBtn1"});
        progress.removeEventFilter(&grabber);
        closeAllButTheMainWindow();
    }

    /// Qt's own boxes and menus, which must speak Chinese too.
    void takeQtsOwn()
    {
        // Arranges a grab for a box that the next click will open. It has to be called before that
        // click, which does not return until the timer has rejected the box. The pointer is null
        // and carries only the type: if the active modal widget is of another type, nothing is
        // grabbed or closed.
        const auto grabWhenShown = [this](const QString& name, auto* type) {
            // The name is captured by copy, since the timer fires after this lambda has returned.
            QTimer::singleShot(100, [this, name, type] {
                using Box = std::remove_pointer_t<decltype(type)>;
                if (auto* box = qobject_cast<Box*>(QApplication::activeModalWidget())) {
                    grab(name, *box);
                    box->reject();
                }
            });
        };

        // With no answerer set, the real message boxes appear. One that answers by itself is put
        // back once both are grabbed, or the later steps could wait at a box.
        ui::setMessageAnswerer({});
        grabWhenShown("QMessageBox", static_cast<QMessageBox*>(nullptr));
        mainForm().click("ToolButton10");
        walk({"N8", "SpeedButton2"});
        grabWhenShown("QMessageBox-notice", static_cast<QMessageBox*>(nullptr));
        front().click("SpeedButton7");
        closeAllButTheMainWindow();
        ui::setMessageAnswerer([](const ui::Message&) { return true; });

        // The same is done with the file chooser: none while the real dialog is grabbed, then one
        // that answers at once with an empty name.
        ui::setFileChooser({});
        walk({"N8", "SpeedButton2"});
        grabWhenShown("QFileDialog", static_cast<QFileDialog*>(nullptr));
        // Whatever the click throws is counted here, so that the menus and dialogs below are still
        // grabbed.
        try {
            front().click("SpeedButton4");
        } catch (const std::exception& failure) {
            fail("QFileDialog", failure);
        }
        ui::setFileChooser([](const ui::FileRequest&) { return QString(); });

        QWidget& editor = front().widget();
        auto* edit = editor.findChild<QLineEdit*>("Edit3");
        // Entries such as cut and copy are enabled only while text is selected.
        edit->selectAll();
        // createStandardContextMenu() leaves the menu to its caller, so the pointer owns it, and
        // the reset below deletes the first menu when it takes the second.
        std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        grab("QLineEdit-menu", *menu);
        auto* memo = editor.findChild<QPlainTextEdit*>("Memo1");
        memo->selectAll();
        menu.reset(memo->createStandardContextMenu());
        grab("QPlainTextEdit-menu", *menu);
        closeAllButTheMainWindow();

        walk({"N19"});
        if (auto* date = front().widget().findChild<ui::DateBox*>()) {
            date->openCalendar();
            // The calendar sits in a popup of its own, so the popup's window is what has to be
            // grabbed and closed.
            grab("QCalendarWidget", *date->calendar().window());
            date->calendar().window()->close();
        }
        closeAllButTheMainWindow();

        walk({"N25", "SpeedButton5"});
        // Queued before the preview's button is clicked below, because that click stays in the
        // print dialog until this lambda rejects it.
        QTimer::singleShot(100, [this] {
            auto* setUp = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!setUp)
                return;
            grab("QPrintDialog", *setUp);
            // Compares only the start of a caption, so that a mark after the word does not matter.
            const auto press = [setUp](const QString& caption) {
                for (auto* button : setUp->findChildren<QPushButton*>()) {
                    if (button->text().startsWith(caption))
                        button->click();
                }
            };
            press("选项");
            grab("QPrintDialog-options", *setUp);
            // The properties open as a second modal dialog on top of the first, so a second timer
            // must be waiting before the button is pressed. press() returns once that timer has
            // rejected the inner dialog, and only then is the outer one rejected.
            QTimer::singleShot(100, [this] {
                if (auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    grab("QPrintDialog-properties", *properties);
                    properties->reject();
                }
            });
            press("属性");
            setUp->reject();
        });
        previews().first().click("ToolButton10");
        closeAllButTheMainWindow();
    }

    /// What each window says in its title bar, which a grab leaves out.
    void writeCaptions()
    {
        QStringList captions;
        // Top-level widgets include hidden windows, so a window need not be open to be listed.
        // Those without an object name and the menus are left out.
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->objectName().isEmpty() && !window->inherits("QMenu"))
                captions << window->objectName() + '\t' + window->windowTitle();
        }
        // Qt gives the widgets in no set order; sorting makes the lists of two runs comparable.
        captions.sort();
        writeFile(m_folder.filePath("captions.txt"), captions.join('\n').toUtf8() + '\n');
    }

    /// A realistic office, with what the generator leaves out: operators, contract templates, a photo and the folders
    /// of a home.
    void fillOffice()
    {
        for (const QString folder : {"桌面", "文档", "下载", "图片", "店面备份"})
            QDir().mkpath(office.path("home/" + folder));
        // The generated records run up to the fixture's own date, not the computer's.
        bench::fillOffice(office.connection(), {.until = now.date()});
        office.addOperator("王芳");
        office.addOperator("李强", {"数据清理", "数据恢复"});
        const QString folder = office.folder().templateFolder();
        for (const QString name : {"房屋租赁合同", "房屋买卖合同", "独家委托代理协议"}) {
            // The templates are empty files, which is enough for the stored paths to lead to
            // something.
            writeFile(folder + '/' + name + ".doc", {});
            office.insert("合同样本", {{"合同名称", name}, {"存放路径", folder + '/' + name + ".doc"}});
        }
        const QString photo = office.folder().path() + "/demo/客厅.jpg";
        QImage room(800, 600, QImage::Format_RGB32);
        // Paints a simple room in place of a photo: a wall over the whole image, a floor from 420
        // down to the bottom edge at 600, and a window.
        QPainter painter(&room);
        painter.fillRect(room.rect(), QColor(0xd8, 0xc8, 0xa8));
        painter.fillRect(0, 420, 800, 180, QColor(0x8a, 0x6a, 0x4a));
        painter.fillRect(420, 80, 300, 240, QColor(0xa8, 0xd0, 0xf0));
        // The painting has to be finished before the image is saved.
        painter.end();
        room.save(photo);
        // The statement has no condition, so every property gets the same photo.
        office.execute("update [房源信息] set [照片1]=:photo", {{"photo", photo}});
    }

    QDir m_folder;
    // Raised only by fail(); main turns any count above zero into exit status 1.
    int m_failures = 0;
};

/// An off-screen screen of that size in pixels and of that scale, which needs no display.
void useScreen(const QString& size, double scale)
{
    // The platform takes the size in device-independent pixels.
    const QStringList sides = size.split('x');
    // Divides the pixels by the scale: 1920x1080 at 1.5 becomes 1280x720, which the ratio of 1.5
    // in the file brings back to full size. A side that is missing or not a number becomes 0.
    const auto side = [&](int index) { return QString::number(qRound(sides.value(index).toInt() / scale)); };
    // The file is closed when this function ends, so its contents are on disk before the platform
    // plugin reads them.
    QFile config(QDir::temp().filePath("velmora-screen.json"));
    config.open(QIODevice::WriteOnly);
    config.write(QString(R"({ "screens": [ { "name": "office", "x": 0, "y": 0, "width": %1, "height": %2,
                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %3 } ] })")
                     .arg(side(0), side(1))
                     .arg(scale)
                     .toUtf8());
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toUtf8());
}

} // namespace

} // namespace velmora::test

int main(int argc, char* argv[])
{
    using namespace velmora;
    if (argc < 2) {
        std::cerr << "usage: screenshots FOLDER [WIDTHxHEIGHT [SCALE]]\n";
        return 2;
    }
    test::useOffscreenDesktop();
    // Must come before the QApplication below, which reads QT_QPA_PLATFORM as it is constructed; a
    // later change would have no effect.
    test::useScreen(argc > 2 ? argv[2] : "1366x768", argc > 3 ? QString(argv[3]).toDouble() : 1);
    const QApplication qt(argc, argv);
    Application::prepareQt(test::builtProgram());
    test::Tour tour(QString::fromLocal8Bit(argv[1]));
    // Exit status 0 means that no failure was counted, 1 that at least one was, and 2, above, that
    // the folder was not given.
    return tour.run() == 0 ? 0 : 1;
}
