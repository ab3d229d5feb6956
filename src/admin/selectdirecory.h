#pragma once

#include "ui/dialog.h"

#include <QFileIconProvider>

class QTreeWidget;
class QTreeWidgetItem;

namespace velmora {

/// The folder picker of the backup.
class TselctdirectoryForm : public ui::Dialog {
    Q_OBJECT

public:
    TselctdirectoryForm();

    /// Opens on the user's home folder, with the drives and the whole computer below it.
    void present();

signals:
    void picked(const QString& folder);

private:
    QTreeWidgetItem* folderNode(const QString& caption, const QString& path, const QIcon& icon);
    void fillIn(QTreeWidgetItem& node);
    void take();

    QTreeWidget* m_tree;
    QFileIconProvider m_icons;
};

} // namespace velmora
