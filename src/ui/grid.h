#pragma once

#include "db/dataset.h"
#include "ui/guard.h"

#include <QTableView>

namespace velmora::ui {

/// The widths of a grid's columns in pixels, from the first. The columns after the last of them are hidden.
using Widths = QList<int>;
inline constexpr int hidden = 0;

/// Shows a dataset, whole rows at a time and without editing. Its current row is the dataset's.
/// Yes/no cells are drawn as check boxes.
class Grid : public QTableView {
    Q_OBJECT

public:
    Grid(const QString& name, db::Dataset& list, Widths widths);

    db::Dataset& list() const { return *m_list; }

    /// Shows another dataset.
    void setList(db::Dataset& list, Widths widths);

    /// Sets the widths, now and after every opening of the dataset.
    void LayoutGrid(Widths widths);

    Grid& bindTo(Grid*& member) { return *(member = this); }
    Grid& centred();
    Grid& inBlue();

    /// Runs after a click with the left or the right button has made a row current, so that what it shows is of the
    /// row that the menu of the right button acts on. The keyboard does not run it.
    Grid& onClick(const Handler& handler);
    Grid& onDoubleClick(const Handler& handler);

    /// A click in this yes/no column turns it over, and stores that at once; so does Space, in the current row.
    Grid& togglesOnClick(const QString& column);

    /// The menu of the right button. A double click runs its first item.
    Grid& withMenu(const QString& name, const QList<QAction*>& items);

signals:
    /// A click with the left button.
    void cellClicked(int column);
    /// A click with either button.
    void rowClicked();
    void rowDoubleClicked();

private:
    class CellPainter;

    void applyWidths();
    void followList();
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex&, const QEvent*) const override;
    QModelIndex clickedCell(const QMouseEvent& event) const;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyboardSearch(const QString&) override { }

    db::Dataset* m_list = nullptr;
    Widths m_widths;
    CellPainter* m_painter;
    bool m_isListChanging = false;
};

Grid& grid(const QString& name, db::Dataset& list, const Widths& widths);

} // namespace velmora::ui
