/*
 * Ties a list of records to the tabs below it, which show the details and the matches of the
 * current row. Buttons and clicks go to virtual methods of the derived window, while deleting,
 * printing, filtering and reloading after a save are handled here. Filtering and reloading end in
 * showSelection, which empties the tabs and lets showCurrentRow fill them again.
 */
#include "property/managementwindow.h"

#include "shell/printing.h"
#include "ui/lists.h"

namespace velmora {

using namespace ui;

// The order of initialisation matters: the base class reads `setup` before m_setup takes it over
// by move, and m_detail, declared after m_setup, is built from the moved copy. The body must use
// m_setup only.
ManagementWindow::ManagementWindow(TvelmoraDMForm& dm, const Rights& rights, const SubjectEditor& editor,
                                   TkhbmxxForm& viewer, Setup setup)
    : Dialog(setup.name, setup.detail.subject.noun + "管理")
    , m_setup(std::move(setup))
    , m_detail(dm, rights, m_setup.detail)
{
    db::Dataset& list = m_setup.records.list;
    // The handlers may call pure virtual methods because they run on a click, when the derived
    // object is complete. Calling one directly in this constructor would fail.
    QWidget& tools = toolBar(
        "Panel1", {
                      toolButton("SpeedButton1", "添加", [this] { add(); }),
                      toolButton("SpeedButton2", "修改", [this] { modify(); }),
                      toolButton("SpeedButton3", "删除",
                                 [this, &list] {
                                     ConfirmDelete(list);
                                     emit deleted();
                                 }),
                      toolButton("SpeedButton5", "打印", [this, &list] { PrintListReport(m_setup.report, list); }),
                      exitButton("SpeedButton6"),
                  });
    m_filterBar = new FilterBar(list, m_setup.detail.subject.terms,
                                {
                                    .name = "Panel2",
                                    .searchCaption = m_setup.searchCaption,
                                    .searchButton = "SpeedButton7",
                                    .after = {flatButton("SpeedButton8", "高级查询", [this] { searchInDetail(); })},
                                    .hasDealtBox = m_setup.hasDealtBox,
                                });
    Grid& records = grid("DBGrid1", list, m_setup.records.widths);
    records.onClick([this] { showClickedRow(); }).onDoubleClick([this] { modify(); });

    // This menu belongs to the matches, so the viewer gets the list and the subject of the other
    // kind, not the window's own.
    const auto showContact = [this, &viewer] { viewer.ShowConfidentialInfo(m_setup.matches.list, m_setup.matched); };
    Grid& matches = grid("DBGrid2", m_setup.matches.list, m_setup.matches.widths);
    matches.withMenu("PopupMenu1", {&menuItem(*this, "N1", "显示详细信息", [this] { viewMatch(); }),
                                    &menuItem(*this, "N2", "显示保密信息", showContact)});

    QTabWidget& below = tabs("PageControl1", {
                                                 m_detail.detailPage("TabSheet1"),
                                                 m_detail.confidentialPage("TabSheet2"),
                                                 {"TabSheet3", "自动匹配的" + m_setup.matched.noun, matches},
                                             });
    setBody({topBars(tools, *m_filterBar), splitter("Splitter1", records, below, detailHeight)}, listSize);

    on(*m_filterBar, &FilterBar::filtered, [this] { showSelection(); });
    // The editor can be opened from elsewhere too, and its signal arrives here all the same. The
    // caller tells whether the save began in this window.
    on(editor, &SubjectEditor::saved, *this, [this, &list](EditorCaller caller) {
        if (caller == EditorCaller::ManagementWindow) {
            // This is the dataset's own open(), not that of Listing, so the statement the list has
            // at the moment stays in force.
            list.open();
            showSelection();
        }
    });
}

void ManagementWindow::present()
{
    m_filterBar->ResetFilterControls();
    m_setup.records.open();
    // Comes before showSelection, which fills this list with matches; opened afterwards, it would
    // run the listing's own statement over them.
    m_setup.matches.open();
    showSelection();
    showFirstTabs();
    showModal();
}

void ManagementWindow::showSelection()
{
    // Both are emptied before the test, so that an empty list leaves nothing of the previous
    // record on the tabs.
    m_detail.clear();
    EmptyGrid(m_setup.matches.list);
    if (!m_setup.records.list.isEmpty())
        showCurrentRow();
}

void ManagementWindow::showCurrentRow()
{
    // The inner call runs first: it fills the tabs and returns the record to match. If it throws,
    // no matching takes place and the old matches stay.
    m_setup.match(m_setup.matches.list, m_detail.show(m_setup.records.list));
}

} // namespace velmora
