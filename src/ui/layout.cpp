/*
 * Builds Qt layouts out of nested Items. The builders create widgets and layouts without a parent
 * and pass them on, and fill() sets the finished layout on a container, which then owns what the
 * layout holds. A label travels beside its control in the Item until a row, a column or a form
 * decides where to put it.
 */
#include "ui/layout.h"

#include "ui/fields.h"

#include <QBoxLayout>
#include <QSplitter>

namespace velmora::ui {

namespace {

constexpr int spacing = 6;
constexpr int padding = 8;

QBoxLayout* box(QBoxLayout::Direction direction)
{
    auto* layout = new QBoxLayout(direction);
    // The default margins would add up with each level of nesting, so a box starts with none and
    // fill() sets the outer one.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// Leaves the label of the item alone: row() and column() have dealt with it before they call this.
// An Item with neither widget nor layout becomes a stretch, which is how spacer() works.
void add(QBoxLayout& layout, const Item& item)
{
    if (item.widget)
        layout.addWidget(item.widget, item.stretch);
    else if (item.layout)
        layout.addLayout(item.layout, item.stretch);
    else
        layout.addStretch(item.stretch);
}

/// The item with its label before it, where no form gives the label a column.
Item withLabel(const Item& item)
{
    if (!item.label)
        return item;
    Item bare = item;
    // row() lays out the label of each item but the first, so a label left in this second item
    // would be placed twice.
    bare.label = nullptr;
    return grow(row({item.label, bare}), item.stretch);
}

// A cell of the form is two grid columns: the label in 2 * cell, the control in the next. A
// control over several cells also covers the label columns between them: from cell 1 over 2 cells,
// it starts in column 3 and takes 3 columns, 3 to 5.
void place(QGridLayout& grid, const Item& item, int line, int cell, int cells)
{
    // A widget that can grow in height makes its line take spare height. Its label then stands at
    // the top, 3 pixels down, instead of in the middle.
    const bool isTall = item.widget && item.widget->sizePolicy().expandingDirections().testFlag(Qt::Vertical);
    if (isTall)
        grid.setRowStretch(line, 1);
    if (item.label) {
        if (auto* text = qobject_cast<QLabel*>(item.label))
            text->setContentsMargins(cell > 0 ? spacing : 0, isTall ? 3 : 0, 0, 0);
        grid.addWidget(item.label, line, 2 * cell, Qt::AlignRight | (isTall ? Qt::AlignTop : Qt::AlignVCenter));
    }
    if (item.widget)
        grid.addWidget(item.widget, line, 2 * cell + 1, 1, 2 * cells - 1);
    else if (item.layout)
        grid.addLayout(item.layout, line, 2 * cell + 1, 1, 2 * cells - 1);
}

} // namespace

// A field with followers becomes one nested row, so that the field and its followers fill a single
// cell together.
Item::Item(QWidget& control)
    : widget(&control)
{
    const auto* field = dynamic_cast<const Field*>(&control);
    if (!field)
        return;
    label = field->captionLabel();
    if (field->followers().empty())
        return;
    QBoxLayout* line = box(QBoxLayout::LeftToRight);
    line->setSpacing(spacing / 2);
    // add() and place() look at the widget before the layout, so the widget must be cleared here,
    // or the followers would be left out.
    line->addWidget(std::exchange(widget, nullptr));
    for (QWidget* follower : field->followers())
        line->addWidget(follower);
    layout = line;
}

Item::Item(QWidget* control)
    : Item(*control)
{
}

Item::Item(QLayout* nested)
    : layout(nested)
{
}

Item::Item(const char* caption)
    : Item(ui::label(caption))
{
}

Item grow(Item item, int stretch)
{
    item.stretch = stretch;
    return item;
}

Item spacer()
{
    return grow({});
}

Item gap(int pixels)
{
    auto* space = new QWidget;
    space->setFixedSize(pixels, 0);
    return space;
}

Item spanning(int cells, Item item)
{
    item.span = cells;
    return item;
}

Item labelledBy(QWidget& label, Item item)
{
    item.label = &label;
    return item;
}

Item row(const Items& items)
{
    QBoxLayout* layout = box(QBoxLayout::LeftToRight);
    Item whole(layout);
    for (const Item& item : items) {
        // The first label is not laid out but handed up, so that a form can put it in its label
        // column. Comparing addresses tells the first item from others with the same content.
        if (&item == &items.front())
            whole.label = item.label;
        else if (item.label)
            layout->addWidget(item.label);
        add(*layout, item);
    }
    const bool somethingGrows = std::ranges::any_of(items, [](const Item& item) {
        const auto directions = item.widget ? item.widget->sizePolicy().expandingDirections()
                              : item.layout ? item.layout->expandingDirections()
                                            : Qt::Orientations();
        return item.stretch > 0 || directions.testFlag(Qt::Horizontal);
    });
    // Without this, a row of items that cannot grow would be spread over the spare width instead
    // of keeping together at the left.
    if (!somethingGrows)
        layout->addStretch();
    return whole;
}

Item centred(Items items)
{
    // The spacers share the spare width equally, and row() adds no stretch of its own as they
    // already grow. With a spacer in front, the label of the first real item is laid out inside
    // the row.
    items.insert(items.begin(), spacer());
    items.push_back(spacer());
    return row(items);
}

Item column(const Items& items)
{
    QBoxLayout* layout = box(QBoxLayout::TopToBottom);
    for (const Item& item : items)
        add(*layout, withLabel(item));
    return layout;
}

Item form(const std::vector<Items>& lines)
{
    // The form is as wide as its longest line, counted in spans, and at least one cell wide.
    int width = 1;
    for (const Items& line : lines) {
        int cells = 0;
        for (const Item& item : line)
            cells += item.span;
        width = std::max(width, cells);
    }

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(spacing);
    // Only the columns of the controls stretch, all alike; those of the labels stay as narrow as
    // their contents allow.
    for (int cell = 0; cell < width; ++cell)
        grid->setColumnStretch(2 * cell + 1, 1);
    for (int number = 0; const Items& line : lines) {
        for (int cell = 0; const Item& item : line) {
            // In a form 3 cells wide, a line of two single items has its last one in cell 1, where
            // it takes 3 - 1 = 2 cells whatever its own span says.
            place(*grid, item, number, cell, &item == &line.back() ? width - cell : item.span);
            cell += item.span;
        }
        ++number;
    }
    return grid;
}

QLabel& label(const QString& text, const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return *label;
}

QLabel& label(const QString& text, const QString& name, Tone tone)
{
    QLabel& toned = label(text, name);
    setTone(toned, tone);
    return toned;
}

QGroupBox& group(const QString& name, const QString& caption, const Item& content)
{
    auto* group = new QGroupBox(literalCaption(caption));
    group->setObjectName(name);
    if (caption.isEmpty()) {
        // No room is kept for a title. A style sheet cannot select by an empty text, hence the property.
        group->setProperty("untitled", true);
        // Polishing applies the style sheet, so the property must be set before it. The margins
        // come after it, so that polishing cannot replace them.
        group->ensurePolished();
        group->setContentsMargins(1, 1, 1, 1);
    }
    fill(*group, content, padding);
    return *group;
}

QWidget& panel(const QString& name, const Item& content, int margin)
{
    auto* panel = new QWidget;
    panel->setObjectName(name);
    fill(*panel, content, margin);
    return *panel;
}

QWidget& band(const QString& name, const Item& content)
{
    QWidget& band = panel(name, content);
    // Replaces the margin of 0 from panel() with 8 pixels at the sides and 4 above and below.
    band.layout()->setContentsMargins(padding, padding / 2, padding, padding / 2);
    band.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setTone(band, Tone::Band);
    return band;
}

QTabWidget& tabs(const QString& name, const std::vector<Page>& pages)
{
    auto* tabs = new QTabWidget;
    tabs->setObjectName(name);
    for (const Page& page : pages)
        tabs->addTab(&panel(page.name, page.content, padding), page.caption);
    return *tabs;
}

namespace {

/// The lower part keeps its height, but takes no more than half of the height that the two share, at any scale.
class Splitter : public QSplitter {
public:
    Splitter()
        : QSplitter(Qt::Vertical)
    {
    }

private:
    void resizeEvent(QResizeEvent* event) override
    {
        QSplitter::resizeEvent(event);
        // Heights of 100 and 141 share 241, so the upper part gets 121 and the lower 120. The odd
        // pixel goes to the upper part, so the condition no longer holds afterwards.
        if (const QList<int> heights = sizes(); heights.size() == 2 && heights[1] > heights[0]) {
            const int shared = heights[0] + heights[1];
            setSizes({shared - shared / 2, shared / 2});
        }
    }
};

} // namespace

QWidget& splitter(const QString& name, const Item& upper, const Item& lower, int lowerHeight)
{
    auto* splitter = new Splitter;
    splitter->setObjectName(name);
    splitter->setChildrenCollapsible(false);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    splitter->addWidget(&panel({}, upper));
    splitter->addWidget(&panel({}, lower));
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    // The 1 is only a starting value: the upper part has the stretch factor and takes the height
    // that is left.
    splitter->setSizes({1, lowerHeight});
    return *splitter;
}

void fill(QWidget& container, const Item& content, int margin)
{
    // column() yields a layout even for a single widget, and keeps the label that the content may
    // bring. The container must have no layout yet, as setLayout() does not replace one.
    QLayout* layout = column({content}).layout;
    layout->setContentsMargins(margin, margin, margin, margin);
    container.setLayout(layout);
}

QString literalCaption(QString text)
{
    // Qt takes a single "&" in a caption as the mark of a shortcut key and shows a double one as
    // "&".
    return text.replace('&', "&&");
}

} // namespace velmora::ui
