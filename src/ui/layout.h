#pragma once

#include "ui/skin.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <vector>

class QLayout;

/// Windows are declared as nested rows, columns, forms, groups and tabs. The order of declaration is the tab order.
/// Whatever these functions and those of fields.h and buttons.h make belongs to the window that it is laid out in.
namespace velmora::ui {

/// Anything that can be laid out. A field brings its label, and whatever follows it.
struct Item {
    /// An empty cell of a form.
    Item() = default;
    Item(QWidget& control);
    Item(QWidget* control);
    Item(QLayout* nested);
    Item(const char* caption);

    QWidget* label = nullptr;
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretch = 0;
    int span = 1;
};

using Items = std::vector<Item>;

/// Takes the room that is left, in this proportion.
Item grow(Item item, int stretch = 1);
Item spacer();
Item gap(int pixels = 12);

/// Takes several cells of a form.
Item spanning(int cells, Item item);

/// Has another control, such as a check box, in the place of its label.
Item labelledBy(QWidget& label, Item item);

/// Side by side. In a form, the label of the first item is the label of the row.
Item row(const Items& items);
Item column(const Items& items);

/// A row in the middle of its line.
Item centred(Items items);

/// Lines of labelled items, in aligned columns of equal width. The last item of a line takes the rest of it.
Item form(const std::vector<Items>& lines);

/// A plain text, even if it looks like markup.
QLabel& label(const QString& text, const QString& name = {});
QLabel& label(const QString& text, const QString& name, Tone tone);

QGroupBox& group(const QString& name, const QString& caption, const Item& content);
QWidget& panel(const QString& name, const Item& content, int margin = 0);

/// A tool bar or a filter bar.
QWidget& band(const QString& name, const Item& content);

/// A tab of a page control.
struct Page {
    QString name;
    QString caption;
    Item content;
};

QTabWidget& tabs(const QString& name, const std::vector<Page>& pages);

/// Two parts with a movable border. When the window grows, the lower part keeps its height.
QWidget& splitter(const QString& name, const Item& upper, const Item& lower, int lowerHeight);

/// Makes `content` all that `container` holds.
void fill(QWidget& container, const Item& content, int margin = 0);

/// A caption in which "&" is a character like any other.
QString literalCaption(QString text);

} // namespace velmora::ui
