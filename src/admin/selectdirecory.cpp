#include "admin/selectdirecory.h"

namespace velmora {

using namespace ui;

TselctdirectoryForm::TselctdirectoryForm()
    : Dialog("selctdirectoryForm", "硬盘备份路径选择")
    , m_tree(new QTreeView)
{
    m_tree->setObjectName("ShellTreeView1");
    m_tree->setHeaderHidden(true);
    setBody(
        {
            group("GroupBox1", "选择路径", m_tree),
            buttonRow({button("BitBtn1", "确定", [this] { take(); }), closeButton("BitBtn2")}),
        },
        QSize(400, 460));
}

void TselctdirectoryForm::present()
{
    m_folders = std::make_unique<QFileSystemModel>();
    m_folders->setIconProvider(&m_icons);
    m_folders->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    m_folders->setRootPath({});
    m_tree->setModel(m_folders.get());
    for (int column = 1; column < m_folders->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->expand(m_folders->index(QDir::rootPath()));
    showModal();
}

void TselctdirectoryForm::done(int result)
{
    Dialog::done(result);
    m_tree->setModel(nullptr);
    m_folders.reset();
}

void TselctdirectoryForm::take()
{
    if (!m_tree->selectionModel()->hasSelection())
        return;
    const QString folder = m_folders->filePath(m_tree->currentIndex());
    accept();
    emit picked(folder);
}

} // namespace velmora
