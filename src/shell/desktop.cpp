/*
 * Shows the property list with its filter and, below it, what belongs to the chosen property: two
 * memos and the matching customers. Filtering and reloading end in ShowDesktopSelection(), which
 * empties the lower part and then fills it through showCurrentRow(), as a click on the list does
 * directly. The buttons and menu items do no work here but pass their Entry to the `choose`
 * callback. The lower part depends on the current row of ADODS_mainfyxx, so that list has to be
 * loaded first.
 */
#include "shell/desktop.h"

#include "shell/lists.h"
#include "shell/matchcustomers.h"
#include "shell/subject.h"
#include "ui/buttons.h"
#include "ui/lists.h"

namespace velmora {

using namespace ui;

namespace {

// A property can be both to let and for sale, and then gets both price lines, the rent first; with
// neither flag the text starts at the facilities.
QString detailText(const db::Record& property)
{
    QString text;
    if (property.flag("出租"))
        text += "此房出租：出租价格：" + property.text("出租价格") + "元/月：" + property.text("出租说明") + '\n';
    if (property.flag("出售"))
        text += "此房出售：出售价格：" + property.text("出售价格(万元)") + "万元：" + property.text("出售说明") + '\n';
    text += "\n基础设施：" + property.text("基础设施") + "\n配套设施：" + property.text("配套设施");
    return text + "\n\n详细信息：" + property.text("房源信息");
}

// Checks no right itself: ShowDesktopDetail() must do so before it calls this.
QString confidentialText(const db::Record& property)
{
    QString text;
    for (const QString column : {"业主姓名", "联系电话", "联系手机", "具体位置", "备注说明"})
        text += column + "：" + property.text(column) + '\n';
    return text;
}

} // namespace

Desktop::Desktop(TvelmoraDMForm& dm, const Rights& rights, const std::function<void(Entry)>& choose)
    : m_dm(dm)
    , m_rights(rights)
{
    // The inner lambda copies `choose` as well as the entry, since the button outlives the
    // constructor's reference parameter.
    const auto entryButton = [&](const QString& name, Entry entry) {
        return &button(name, textOf(entry).caption, [=] { choose(entry); });
    };
    const auto entryItem = [&](const QString& name, Entry entry) {
        return &menuItem(*this, name, textOf(entry).caption, [=] { choose(entry); });
    };

    m_filterBar = new FilterBar(
        dm.ADODS_mainfyxx, properties.terms,
        {
            .name = "Panel3",
            .searchCaption = "输入房源信息查询：",
            .searchButton = "SpeedButton1",
            .after = {gap(), entryButton("BitBtn1", Entry::SearchForRent), entryButton("BitBtn2", Entry::SearchForSale),
                      entryButton("BitBtn3", Entry::NewProperty), entryButton("BitBtn4", Entry::PrintProperties)},
        });
    on(*m_filterBar, &FilterBar::filtered, [this] { ShowDesktopSelection(); });

    Grid& list = grid("DBGrid1", dm.ADODS_mainfyxx, LayoutPropertyList).onClick([this] { showCurrentRow(); });
    list.withMenu("PopupMenu2", {entryItem("N36", Entry::ViewProperty), &menuItem(*this, "N37", {}),
                                 entryItem("N38", Entry::SearchForRent), entryItem("N39", Entry::SearchForSale),
                                 entryItem("N40", Entry::NewProperty), entryItem("N41", Entry::PrintProperties)});
    Grid& matches = grid("DBGrid2", dm.ADODS_mainfypp, LayoutCustomerMatchList);
    matches.withMenu("PopupMenu1", {entryItem("N34", Entry::ViewCustomer), entryItem("N35", Entry::CustomerContact)});

    QTabWidget& below
        = tabs("PageControl1",
               {
                   {"TabSheet1", "房源详细信息", memo("Memo1").readOnly().toned(Tone::Plain).bindTo(m_details)},
                   {"TabSheet2", "房源保密信息", memo("Memo2").readOnly().toned(Tone::Plain).bindTo(m_confidential)},
                   {"TabSheet3", "自动匹配的客户", matches},
               });
    setObjectName("Panel1");
    fill(*this, column({m_filterBar, splitter("Splitter2", list, below, 200)}), 6);
    setFocusProxy(&m_filterBar->searchEdit());

    // Both statements must be set before the first reload, which opens the two lists. That reload
    // also needs the filter bar and the memos, so it comes last.
    dm.ADODS_mainfyxx.setStatement(PropertyListQuery);
    dm.ADODS_mainfypp.setStatement(CustomerMatchQuery);
    RefreshDesktop(Scope::EverythingWithReset);
}

// The key of the current row is read before anything is reset or reopened, because the row can
// stand elsewhere afterwards. Properties reloads only the upper list and Customers only the lower
// one; the other two scopes reload both. The lower part is rebuilt in every case.
void Desktop::RefreshDesktop(Scope scope, Row row)
{
    const auto current = m_dm.ADODS_mainfyxx.current();
    const QString kept = row == Row::Kept && current ? current->text(properties.key) : QString();
    if (scope == Scope::EverythingWithReset)
        m_filterBar->ResetFilterControls();
    clearMemos();
    if (scope != Scope::Customers) {
        m_dm.ADODS_mainfyxx.open();
        // Nothing is kept at start-up, where the list need not be gone through a second time.
        const auto listed = kept.isEmpty() ? -1 : m_dm.ADODS_mainfyxx.rows().texts(properties.key).indexOf(kept);
        // At 0 the list already stands on the row, and -1 means that the kept row is no longer
        // listed, or that none was to be kept; the list then stays where open() put it.
        if (listed > 0)
            m_dm.ADODS_mainfyxx.setCurrentRow(int(listed));
    }
    if (scope != Scope::Properties)
        m_dm.ADODS_mainfypp.open();
    ShowDesktopSelection();
}

// Empties first, so that a filter that finds nothing leaves neither details nor customers of the
// former property behind.
void Desktop::ShowDesktopSelection()
{
    clearMemos();
    EmptyGrid(m_dm.ADODS_mainfypp);
    if (!m_dm.ADODS_mainfyxx.isEmpty())
        showCurrentRow();
}

// Leaves the matching customers as they are, since only the confidential text depends on the
// operator. It is cleared first because an empty list ends the method here, and the former
// operator's view must not remain.
void Desktop::followOperator()
{
    m_confidential->clear();
    if (!m_dm.ADODS_mainfyxx.isEmpty())
        ShowDesktopDetail();
}

// The record that fills the memos is also the one matched, so the property is read once for both.
void Desktop::showCurrentRow()
{
    MatchCustomers(m_dm.ADODS_mainfypp, ShowDesktopDetail());
}

db::Record Desktop::ShowDesktopDetail()
{
    db::Record property = properties.readCurrent(m_dm, m_dm.ADODS_mainfyxx);
    // Without the right an empty text is loaded, which replaces what the memo showed before.
    m_confidential->load(m_rights.holds(confidentialData) ? confidentialText(property) : QString());
    m_details->load(detailText(property));
    return property;
}

void Desktop::clearMemos()
{
    m_details->clear();
    m_confidential->clear();
}

} // namespace velmora
