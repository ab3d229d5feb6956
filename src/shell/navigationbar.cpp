/*
 * Stacks group headers, each above its list of buttons, and slides from one open list to the next.
 * A header calls openGroup(), which notes the opening and the closing group and starts the
 * animation, whose steps drive slide(); an item calls only the callback passed in. A group is
 * known by its number, so headers and lists must be added in the same order.
 */
#include "shell/navigationbar.h"

#include "ui/buttons.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace velmora {

using namespace ui;

namespace {

QWidget* itemList(const EntryGroup& group, const QString& name, const std::function<void(Entry)>& choose)
{
    auto* list = new QWidget;
    auto* layout = new QVBoxLayout(list);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    for (int position = 0; const Offer& item : group.items) {
        // The names count from 0 within a list, as in "fcOutlookBar1OutlookList1Items0". The entry
        // is copied, so the button does not depend on the group.
        QToolButton& button = toolButton(QString("%1Items%2").arg(name).arg(position++), textOf(item.entry).caption,
                                         [choose, entry = item.entry] { choose(entry); });
        button.setIconSize({32, 32});
        button.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(&button);
    }
    // Takes up the spare height, so that few buttons stay together at the top.
    layout->addStretch();

    auto* area = new QScrollArea;
    area->setObjectName(name);
    area->setWidget(list);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    // Ignoring the height that the list would like leaves the sharing of the room to the stretch
    // factors that slide() sets.
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    return area;
}

} // namespace

NavigationBar::NavigationBar(const std::function<void(Entry)>& choose)
    : m_layout(new QVBoxLayout(this))
{
    setObjectName("fcOutlookBar1");
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    for (const EntryGroup& group : entryGroups()) {
        // Read before this group's list is appended, so it is the group's index; only the object
        // names count from 1.
        const int number = int(m_itemLists.size());
        QPushButton& header = button(QString("fcOutlookBar1fcShapeBtn%1").arg(number + 1), group.caption,
                                     [this, number] { openGroup(number); });
        header.setIcon({});
        // Not exclusive of the others by Qt's own means, which would let Tab stop at the open group alone.
        header.setCheckable(true);
        header.setChecked(number == m_open);
        m_headers << &header;
        header.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_itemLists << itemList(group, QString("fcOutlookBar1OutlookList%1").arg(number + 1), choose);
        m_layout->addWidget(&header);
        m_layout->addWidget(m_itemLists.last());
    }

    // Starts at 1 rather than 0, since slide() hides a list whose share is 0.
    m_slide.setStartValue(1);
    m_slide.setEndValue(100);
    m_slide.setDuration(140);
    m_slide.setEasingCurve(QEasingCurve::OutQuad);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) { slide(value.toInt()); });
    // Lays the bar out without animation. Both numbers are still 0, so the first list gets
    // everything and the others are hidden.
    slide(100);
}

void NavigationBar::openGroup(int number)
{
    // Comes before the early return, because a click has already toggled the header: one on the
    // open group would otherwise leave it unchecked.
    for (int header = 0; header < m_headers.size(); ++header)
        m_headers[header]->setChecked(header == number);
    if (number == m_open)
        return;
    // On a click in mid-slide, the group that was still opening becomes the closing one, and the
    // one closing until then vanishes at the next step.
    m_closing = std::exchange(m_open, number);
    // A running animation would ignore start(), so it is stopped first and begins again at 1.
    m_slide.stop();
    slide(1);
    m_slide.start();
}

/// Gives the opening group so much of the room, and the closing one the rest.
void NavigationBar::slide(int percent)
{
    for (int number = 0; QWidget * items : std::as_const(m_itemLists)) {
        // At 30 per cent the opening list gets 30, the closing one 70 and the rest 0. The open
        // group is tested first, which decides when both numbers are equal.
        const int share = number == m_open ? percent : number == m_closing ? 100 - percent : 0;
        m_layout->setStretchFactor(items, share);
        items->setVisible(share > 0);
        ++number;
    }
}

} // namespace velmora
