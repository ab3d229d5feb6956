#pragma once

#include "ui/guard.h"

#include <QTreeWidget>

namespace velmora::ui {

/// A read-only tree of groups and their entries, always fully expanded when filled.
class Tree : public QTreeWidget {
public:
    struct Group {
        QString caption;
        QStringList entries;
    };

    struct Node {
        QString caption;
        bool isGroup;
    };

    /// The handler runs when the user clicks a node, or moves to one with the keyboard.
    Tree(const QString& name, int width, std::function<void(const Node&)> onChoice);

    /// No node is selected afterwards.
    void setGroups(const QList<Group>& groups);

    /// Selects an entry without running the handler.
    void select(const QString& entry);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void choose(const QTreeWidgetItem& item);

    std::function<void(const Node&)> m_onChoice;
};

} // namespace velmora::ui
