#pragma once

#include "ui/dialog.h"

#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QTreeView>

namespace velmora {

/// The folder picker of the backup.
class TselctdirectoryForm : public ui::Dialog {
    Q_OBJECT

public:
    TselctdirectoryForm();

    void present();
    void done(int result) override;

signals:
    void picked(const QString& folder);

private:
    void take();

    QTreeView* m_tree;
    QFileIconProvider m_icons;
    std::unique_ptr<QFileSystemModel> m_folders; ///< It watches the disk, so it lives only while the window is open.
};

} // namespace velmora
