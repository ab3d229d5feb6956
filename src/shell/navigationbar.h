#pragma once

#include "shell/entries.h"

#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class QPushButton;
class QVBoxLayout;

namespace velmora {

/// The groups of entries at the left of the main window, one of them open at a time.
class NavigationBar : public QWidget {
public:
    explicit NavigationBar(const std::function<void(Entry)>& choose);

private:
    void openGroup(int number);
    void slide(int percent);

    QVBoxLayout* m_layout;
    QList<QPushButton*> m_headers;
    QList<QWidget*> m_itemLists;
    int m_open = 0;
    int m_closing = 0;
    QVariantAnimation m_slide;
};

} // namespace velmora
