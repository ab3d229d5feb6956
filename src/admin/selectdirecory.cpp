/*
 * Lets the user pick a folder from a tree that is read from the disk step by step. present()
 * builds the top level anew, expanding a node makes fillIn() read its subfolders, and take()
 * closes the window and sends the path out through picked().
 */
#include "admin/selectdirecory.h"

#include "os/folders.h"

#include <QDir>
#include <QTreeWidget>

namespace velmora {

using namespace ui;

namespace {

constexpr int pathRole = Qt::UserRole;

} // namespace

TselctdirectoryForm::TselctdirectoryForm()
    : Dialog("selctdirectoryForm", "硬盘备份路径选择")
    , m_tree(new QTreeWidget)
{
    m_tree->setObjectName("ShellTreeView1");
    m_tree->setHeaderHidden(true);
    on(*m_tree, &QTreeWidget::itemExpanded, [this](QTreeWidgetItem* node) { fillIn(*node); });
    setBody(
        {
            group("GroupBox1", "选择路径", m_tree),
            buttonRow({button("BitBtn1", "确定", [this] { take(); }), closeButton("BitBtn2")}),
        },
        QSize(400, 460));
}

void TselctdirectoryForm::present()
{
    using enum os::Place::Kind;
    // Deletes the old nodes, so each opening reads the folders afresh.
    m_tree->clear();
    for (const os::Place& place : os::backupPlaces()) {
        m_tree->addTopLevelItem(
            place.kind == Home    ? folderNode("主文件夹", place.path, m_icons.icon(QFileIconProvider::Folder))
            : place.kind == Drive ? folderNode(place.name, place.path, m_icons.icon(QFileIconProvider::Drive))
                                  : folderNode("计算机", place.path, m_icons.icon(QFileIconProvider::Computer)));
    }
    // Counts on backupPlaces() giving at least one place, with the one to open first; an empty
    // list would give a null pointer here.
    QTreeWidgetItem* home = m_tree->topLevelItem(0);
    m_tree->setCurrentItem(home);
    // Expanding the node fires itemExpanded, which has fillIn() read the first level.
    home->setExpanded(true);
    showModal();
}

QTreeWidgetItem* TselctdirectoryForm::folderNode(const QString& caption, const QString& path, const QIcon& icon)
{
    // Has no parent yet: the tree or the node that the caller adds it to becomes its owner.
    auto* node = new QTreeWidgetItem({caption});
    node->setIcon(0, icon);
    node->setToolTip(0, path);
    node->setData(0, pathRole, path);
    // Shows an arrow on a folder not read yet, and also marks it as unread for fillIn().
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return node;
}

/// A folder is read when it is first opened, so that the tree never reads more of the disk than the user looks at.
void TselctdirectoryForm::fillIn(QTreeWidgetItem& node)
{
    if (node.childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator)
        return;
    // Clears the unread mark, so that closing and reopening the node does not add its subfolders
    // twice. A folder that turns out to have none loses its arrow.
    node.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    const QDir folder(node.data(0, pathRole).toString());
    const auto order = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;
    for (const QFileInfo& inner : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, order)) {
        if (!os::isSystemFolder(inner.absoluteFilePath()))
            node.addChild(
                folderNode(inner.fileName(), inner.absoluteFilePath(), m_icons.icon(QFileIconProvider::Folder)));
    }
}

void TselctdirectoryForm::take()
{
    const QTreeWidgetItem* folder = m_tree->currentItem();
    // An item can be current without being selected, so both are tested; with no selection the
    // window simply stays open.
    if (!folder || !folder->isSelected())
        return;
    accept();
    emit picked(folder->data(0, pathRole).toString());
}

} // namespace velmora
