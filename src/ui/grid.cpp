/*
 * Shows a dataset as a table with one selected row, and keeps the view's current row and the
 * dataset's in step. A move in the dataset reaches the view through followList(), and a move by
 * the user reaches the dataset through currentChanged(); m_isListChanging stops the one from
 * setting off the other. Mouse events go to the base class first, which moves the current row, and
 * only then become the grid's own signals, so handlers find the clicked row current. Cells are
 * drawn entirely by the grid's own delegate.
 */
#include "ui/grid.h"

#include "ui/lists.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyledItemDelegate>

namespace velmora::ui {

namespace {

constexpr int rowHeight = 22;
constexpr int textInset = 2;

/// The narrow column at the left, which points at the current row.
class Indicator : public QHeaderView {
public:
    explicit Indicator(QTableView* grid)
        : QHeaderView(Qt::Vertical, grid)
    {
        // A table view takes its row heights from this header, so these sizes make every row 22
        // pixels high, and the user cannot drag them.
        setSectionResizeMode(Fixed);
        setMinimumSectionSize(rowHeight);
        setDefaultSectionSize(rowHeight);
        setFixedWidth(14);
    }

private:
    // The table view lays the header out by the width of this hint, so it repeats the fixed width.
    QSize sizeHint() const override { return {width(), 0}; }

    void paintSection(QPainter* painter, const QRect& box, int row) const override
    {
        painter->save();
        QHeaderView::paintSection(painter, box, row);
        painter->restore();
        // The table view shares its selection model with its headers, so this is the current cell
        // of the grid.
        if (row != currentIndex().row())
            return;
        const QPointF centre = QRectF(box).center();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(palette().highlight());
        painter->drawPolygon(QList{centre + QPointF(-3, -5), centre + QPointF(3, 0), centre + QPointF(-3, 4)});
    }
};

/// Only the left and the right button choose a row. Another moves nothing, so that the highlight, the details and the
/// menu stay on one row.
bool choosesRow(const QMouseEvent& event)
{
    return event.button() == Qt::LeftButton || event.button() == Qt::RightButton;
}

} // namespace

class Grid::CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // paintText() may move and scale the painter, which the view goes on to use for the next
        // cells, so its state has to be put back.
        painter->save();
        if (option.state.testFlag(QStyle::State_Selected))
            PaintSelectedCell(*painter, option.rect, option.widget && option.widget->hasFocus());
        else
            PaintCellBorders(*painter, option);
        if (const QVariant tick = index.data(Qt::CheckStateRole); tick.isValid())
            paintCheckBox(*painter, option, tick.toInt() == Qt::Checked);
        else
            paintText(*painter, option, index.data().toString().simplified());
        painter->restore();
    }

    Qt::Alignment alignment = Qt::AlignLeft;
    // When unset, the palette's text colour is used. A selected cell ignores it.
    std::optional<QColor> textColour;

private:
    // Both leave the pen in the colour of the text.

    /// The current row of the grid that has the keyboard is framed above and below.
    static void PaintSelectedCell(QPainter& painter, const QRect& cell, bool hasFocus)
    {
        // QRect::bottom() is the last row of pixels inside the cell. With top 0 and height 22 it
        // is 21, so the lower bar covers 20 and 21. The bars of neighbouring cells join into one
        // frame across the row.
        painter.fillRect(cell, QColor(50, 255, 50));
        if (hasFocus) {
            const QColor frame(0x1d, 0x6a, 0x96);
            painter.fillRect(cell.left(), cell.top(), cell.width(), 2, frame);
            painter.fillRect(cell.left(), cell.bottom() - 1, cell.width(), 2, frame);
        }
        painter.setPen(QColor(255, 50, 50));
    }

    void PaintCellBorders(QPainter& painter, const QStyleOptionViewItem& option) const
    {
        // Each cell draws only its lower and right edge, so a line between two cells is drawn
        // once. The view's own grid lines are switched off in the constructor.
        const QRect cell = option.rect;
        const QColor orange(255, 150, 50);
        painter.fillRect(cell.left(), cell.bottom(), cell.width(), 1, orange);
        painter.fillRect(cell.right(), cell.top(), 1, cell.height(), orange);
        painter.setPen(textColour.value_or(option.palette.text().color()));
    }

    static void paintCheckBox(QPainter& painter, const QStyleOptionViewItem& option, bool ticked)
    {
        QStyleOptionButton box;
        box.palette = option.palette;
        box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
        box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {14, 14}, option.rect);
        option.widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter);
    }

    /// Words that do not fit end in an ellipsis; a number, date or amount is narrowed instead, and never cut off.
    void paintText(QPainter& painter, const QStyleOptionViewItem& option, QString text) const
    {
        // The last row of pixels is left out, since the orange border runs there.
        QRectF box = option.rect.adjusted(textInset, 0, -textInset, -1);
        if (const double needed = option.fontMetrics.horizontalAdvance(text); needed > box.width()) {
            if (db::isFigure(text)) {
                // Moving the origin to the box first makes the scaling start at its left edge. A
                // cell 60 wide leaves a box of 56; a figure that needs 80 is drawn in a box of 80
                // scaled by 0.7, which fills exactly those 56.
                painter.translate(box.topLeft());
                painter.scale(box.width() / needed, 1);
                box = {0, 0, needed, box.height()};
            } else {
                text = option.fontMetrics.elidedText(text, Qt::ElideRight, int(box.width()));
            }
        }
        painter.drawText(box, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    }

    // The base class would let a click or a key turn over a checkable cell by itself. Here such a
    // change goes through togglesOnClick() instead.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override
    {
        return false;
    }
};

Grid::Grid(const QString& name, db::Dataset& list, Widths widths)
    : m_painter(new CellPainter(this))
{
    setObjectName(name);
    setItemDelegate(m_painter);
    setVerticalHeader(new Indicator(this));
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    // Tab leaves the grid for the next control instead of moving from cell to cell.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setShowGrid(false);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(20);
    setList(list, std::move(widths));
}

// Called again with the same dataset, it only changes the widths and keeps the connections and the
// model.
void Grid::setList(db::Dataset& list, Widths widths)
{
    if (m_list != &list) {
        if (m_list)
            m_list->disconnect(this);
        m_list = &list;
        // While a row is being removed the view moves its own current row, and the dataset must not follow.
        connect(&list, &db::Dataset::rowsAboutToBeRemoved, this, [this] { m_isListChanging = true; });
        connect(&list, &db::Dataset::currentRowChanged, this, &Grid::followList);
        connect(&list, &db::Dataset::opened, this, &Grid::applyWidths);
        // setModel() creates a new selection model and does not delete the old one. It is held
        // here so that it goes only after the view has let go of it.
        const std::unique_ptr<QItemSelectionModel> former(selectionModel());
        // This must follow the connections above. Slots run in the order they were connected, so
        // the flag is set before the view's own handling of a removal moves the current row.
        setModel(&list);
    }
    // The widths come before followList(), which looks in them for the first visible column.
    LayoutGrid(std::move(widths));
    followList();
}

void Grid::LayoutGrid(Widths widths)
{
    m_widths = std::move(widths);
    applyWidths();
}

// Runs again whenever the dataset is opened, as its columns may then differ. Columns beyond the
// end of the widths are hidden: {80, hidden, 120} on four columns shows only the first and the
// third.
void Grid::applyWidths()
{
    for (int column = 0; column < m_list->columnCount(); ++column) {
        const int width = m_widths.value(column, hidden);
        setColumnHidden(column, width == hidden);
        if (width != hidden)
            setColumnWidth(column, width);
    }
}

void Grid::followList()
{
    const int row = m_list->currentRow();
    // While this is set, currentChanged() does not write the row back to the dataset. Clearing it
    // below also ends the pause that began with a removal.
    m_isListChanging = true;
    // A row that is already current is set again if nothing is selected, since the highlight
    // depends on the selection. The cell chosen lies in the first visible column: widths {hidden,
    // 80} give column 1.
    if (row >= 0 && (row != currentIndex().row() || !selectionModel()->hasSelection())) {
        const auto firstShown = std::ranges::find_if(m_widths, [](int width) { return width != hidden; });
        setCurrentIndex(m_list->index(row, int(firstShown - m_widths.begin())));
    }
    m_isListChanging = false;
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!m_isListChanging)
        m_list->setCurrentRow(current.row());
}

/// The current row is always selected, whatever key is held and wherever the click lands.
QItemSelectionModel::SelectionFlags Grid::selectionCommand(const QModelIndex& index, const QEvent*) const
{
    // An invalid index, as from a click below the last row, leaves the selection as it is.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                           : QItemSelectionModel::NoUpdate;
}

/// The cell under the pointer, where a click has made its row current; otherwise none.
QModelIndex Grid::clickedCell(const QMouseEvent& event) const
{
    // The row is compared with the dataset's, not the view's, so a click counts only if the
    // dataset has taken up the move.
    const QModelIndex cell = indexAt(event.position().toPoint());
    return cell.isValid() && cell.row() == m_list->currentRow() ? cell : QModelIndex();
}

/// The menu of the right button opens as the button goes down.
void Grid::mousePressEvent(QMouseEvent* event)
{
    if (!choosesRow(*event))
        return;
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::RightButton && clickedCell(*event).isValid())
        emit rowClicked();
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    if (!choosesRow(*event))
        return;
    QTableView::mouseReleaseEvent(event);
    // The cell is found once, before any handler can change the list. cellClicked() goes first, so
    // a toggle comes before the handlers of rowClicked().
    const QModelIndex cell = clickedCell(*event);
    if (event->button() == Qt::LeftButton && cell.isValid()) {
        emit cellClicked(cell.column());
        emit rowClicked();
    }
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!choosesRow(*event))
        return;
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit rowDoubleClicked();
}

/// The current row shows whether the grid has the keyboard.
void Grid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

void Grid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

Grid& Grid::centred()
{
    // One delegate paints all the cells, so this applies to every column of text.
    m_painter->alignment = Qt::AlignHCenter;
    return *this;
}

Grid& Grid::inBlue()
{
    m_painter->textColour = Qt::blue;
    return *this;
}

Grid& Grid::onClick(const Handler& handler)
{
    on(*this, &Grid::rowClicked, handler);
    return *this;
}

Grid& Grid::onDoubleClick(const Handler& handler)
{
    on(*this, &Grid::rowDoubleClicked, handler);
    return *this;
}

Grid& Grid::togglesOnClick(const QString& column)
{
    // The list and its flag are read when the toggle runs, so it works on whichever dataset
    // setList() gave last.
    const auto toggle = [this, column] { m_list->post({{column, !currentOrStop(*m_list).flag(column)}}); };
    on(*this, &Grid::cellClicked, [this, column, toggle](int clicked) {
        if (m_list->columns()[clicked].name() == column)
            toggle();
    });
    // Space turns over the current row, as it does a check box.
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    // The default context is the whole window, where the shortcut would also take spaces typed
    // into other fields.
    space->setContext(Qt::WidgetShortcut);
    on(*space, &QShortcut::activated, toggle);
    return *this;
}

Grid& Grid::withMenu(const QString& name, const QList<QAction*>& items)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    menu->addActions(items);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The point is relative to the viewport, not to the grid with its headers, so the viewport has
    // to map it.
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& point) { menu->popup(viewport()->mapToGlobal(point)); });
    // The list of actions must not be empty, as its first one also serves the double click. A
    // disabled action ignores trigger().
    return onDoubleClick([first = items.first()] { first->trigger(); });
}

Grid& grid(const QString& name, db::Dataset& list, const Widths& widths)
{
    // The grid is created without a parent, so the caller has to place it in a layout or widget
    // that takes ownership.
    return *new Grid(name, list, widths);
}

} // namespace velmora::ui
