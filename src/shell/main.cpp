/*
 * Builds the main window and leads the entries of the menu, the tool bar, the navigation bar and
 * the desktop into one place, choose(). That checks the right, asks before an exit and emits
 * chosen(), on which others act. The status panels must exist before showCompany() writes to one
 * of them, and present() belongs after a login, since showOperator() reads the name from the
 * shared Rights.
 */
#include "shell/main.h"

#include "shell/banner.h"
#include "shell/company.h"
#include "shell/navigationbar.h"
#include "ui/buttons.h"
#include "ui/messages.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

namespace velmora {

using namespace ui;

TmainForm::TmainForm(TvelmoraDMForm& dm, const Rights& rights)
    : m_dm(dm)
    , m_rights(rights)
{
    setObjectName("mainForm");
    setWindowTitle(programTitle);
    setContextMenuPolicy(Qt::NoContextMenu);
    addMenus();
    addTools();
    addStatusPanels();

    // The navigation bar and the desktop get this callback instead of the window, so neither has
    // to check a right.
    const auto chooser = [this](Entry entry) { choose(entry); };
    auto* body = new QSplitter;
    setCentralWidget(body);
    body->setObjectName("Splitter1");
    body->setChildrenCollapsible(false);
    body->addWidget(new NavigationBar(chooser));
    body->addWidget(m_desktop = new Desktop(dm, rights, chooser));
    // Only the desktop has a stretch factor, so it takes the width that the window gains and the
    // navigation bar stays near 160 pixels.
    body->setStretchFactor(1, 1);
    body->setSizes({160, 1});
    // The company is read at start-up with the rest, so that a damaged table is found before anybody logs in.
    showCompany();
}

void TmainForm::addMenus()
{
    const auto item = [this](const Offer& offer) {
        return &menuItem(*this, offer.name, textOf(offer.entry).caption, [this, offer] { choose(offer.entry); });
    };
    menuBar()->setObjectName("MainMenu1");
    for (const EntryGroup& group : entryGroups()) {
        QMenu* menu = menuBar()->addMenu(group.caption);
        menu->setObjectName(group.name);
        for (const Offer& offer : group.items)
            menu->addAction(item(offer));
    }
    // Sits on the menu bar itself, outside entryGroups(), and so has no button in the navigation
    // bar.
    menuBar()->addAction(item({"N7", Entry::InputMethod}));
}

void TmainForm::addTools()
{
    QToolBar* bar = addToolBar("工具栏");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    const auto add = [&](const QList<Offer>& offers) {
        for (const Offer& offer : offers) {
            // The offer is captured by value, because the lists passed to add() are temporaries
            // that are gone when the button is clicked.
            QToolButton& tool
                = toolButton(offer.name, textOf(offer.entry).caption, [this, offer] { choose(offer.entry); });
            tool.setIconSize({32, 32});
            tool.setMinimumWidth(70);
            bar->addWidget(&tool);
        }
    };
    add({{"ToolButton1", Entry::NewProperty},
         {"ToolButton2", Entry::NewCustomer},
         {"ToolButton4", Entry::FollowUpQuery},
         {"ToolButton3", Entry::Help}});
    bar->addSeparator();
    add({{"ToolButton6", Entry::ChangePassword},
         {"ToolButton7", Entry::Company},
         {"ToolButton9", Entry::Relogin},
         {"ToolButton10", Entry::Exit}});
}

void TmainForm::addStatusPanels()
{
    statusBar()->setObjectName("StatusBar1");
    statusBar()->setSizeGripEnabled(false);
    const auto addPanel = [this](int number, const QString& text, int width) {
        QLabel& panel = label(text, QString("StatusPanel%1").arg(number));
        panel.setMinimumWidth(width);
        statusBar()->addWidget(&panel);
        return &panel;
    };
    addPanel(0, QString(" 欢迎使用") + programTitle, 400);
    // These two texts stand only until showOperator() and showCompany() replace them.
    m_operator = addPanel(1, " 操作人员：", 160);
    m_company = addPanel(2, " 用户名称：", 300);
}

void TmainForm::present()
{
    // Guarded one by one, so that a failure to read the company does not also skip the operator.
    // The constructor calls showCompany() unguarded, which leaves a failure there to its caller.
    guard([this] { showCompany(); });
    guard([this] { showOperator(); });
    // Gives the window a normal size to go back to when it is no longer maximized.
    setGeometry(screen()->availableGeometry());
    showMaximized();
    // Typing searches at once; Tab goes on from there to the tool bar and the navigation bar.
    m_desktop->setFocus();
}

void TmainForm::showCompany()
{
    const QString name = readCompany(m_dm).name;
    setWindowTitle(QString(programTitle) + "6.0版     用户名称：" + name);
    m_company->setText(" 本软件使用单位：" + name);
}

void TmainForm::showOperator()
{
    m_operator->setText(" 操作人员：" + m_rights.OperatorName);
    m_desktop->followOperator();
}

void TmainForm::choose(Entry entry)
{
    // An entry whose right is empty is open to every operator. A refusal has to leave by itself
    // here too, before the question and the signal.
    if (const QString& right = textOf(entry).right; !right.isEmpty())
        m_rights.CheckRight(right);
    // The question is asked for Exit alone; any other entry is emitted at once.
    if (entry != Entry::Exit || confirm("您确定退出本系统吗？"))
        emit chosen(entry);
}

/// The window goes with the program, and not before.
void TmainForm::closeEvent(QCloseEvent* event)
{
    // Ignored first, so the window stays whatever follows: a "no", a refused right or a failure.
    // After a "yes", chosen() is the only sign that the program should end.
    event->ignore();
    guard([this] { choose(Entry::Exit); });
}

} // namespace velmora
