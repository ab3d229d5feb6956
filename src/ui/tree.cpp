/*
 * Fills a two-level tree and reports the user's choices to one handler. Clicks and keyboard moves
 * both go through choose(), while select() changes the current node without it, so that a window
 * can follow its own state without setting off the handler.
 */
#include "ui/tree.h"

#include "ui/icons.h"

namespace velmora::ui {

Tree::Tree(const QString& name, int width, std::function<void(const Node&)> onChoice)
    : m_onChoice(std::move(onChoice))
{
    setObjectName(name);
    setHeaderHidden(true);
    setIndentation(16);
    setFixedWidth(width);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(this, &QTreeWidget::itemClicked, this, [this](const QTreeWidgetItem* item) { choose(*item); });
    // The signal does not tell which nodes changed, so the icon of each is set again.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        for (QTreeWidgetItemIterator item(this); *item; ++item)
            (*item)->setIcon(0, iconFor((*item)->isSelected() ? "当前节点" : "节点"));
    });
}

void Tree::setGroups(const QList<Group>& groups)
{
    clear();
    for (const Group& group : groups) {
        auto* parent = new QTreeWidgetItem(this, {group.caption});
        parent->setIcon(0, iconFor("节点"));
        for (const QString& entry : group.entries)
            (new QTreeWidgetItem(parent, {entry}))->setIcon(0, parent->icon(0));
    }
    expandAll();
}

void Tree::select(const QString& entry)
{
    // An entry that is not found gives a null item, which leaves no node current.
    setCurrentItem(findItems(entry, Qt::MatchExactly | Qt::MatchRecursive).value(0));
}

void Tree::keyPressEvent(QKeyEvent* event)
{
    // Compared afterwards, so a key that does not move, such as Up on the first node, runs no
    // handler.
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() && currentItem() != before)
        choose(*currentItem());
}

/// Qt's own would move to the first node.
void Tree::focusInEvent(QFocusEvent*)
{
    viewport()->update();
}

void Tree::choose(const QTreeWidgetItem& item)
{
    guard([&] { m_onChoice({item.text(0), item.parent() == nullptr}); });
}

} // namespace velmora::ui
