#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QStringList>

#include <vector>

/// How a report looks: bands on A4 portrait paper. All lengths are millimetres.
namespace velmora::report {

struct Font {
    enum class Family {
        Body, ///< 宋体
        Title ///< 华文中宋
    };

    double points = 9;
    bool bold = false;
    Family family = Family::Body;
};

/// What a text says.
struct Content {
    enum class Kind { Fixed, Field, Sum };

    Content(const char* text);
    Content(QString text, Kind kind = Kind::Fixed);

    QString text; ///< The text itself, or the name of a column.
    Kind kind;
};

/// A column of the band's row.
Content field(const QString& column);

/// The total of a column over all rows of the report.
Content sum(const QString& column);

/// One line of text in a box of its band. It never leaves the box: one that is too wide is set smaller, as far as
/// it takes for a figure or a text that must stay whole, and otherwise a little, and then ends in an ellipsis.
struct Text {
    Content content;
    QRectF box;
    Font font = {};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool staysWhole = false;
};

struct Band {
    double height = 0;
    std::vector<QRectF> frames;
    std::vector<Text> texts;
};

struct Layout {
    QString name;
    QString form = {}; ///< The report, if it prints under more than one name: they share their printer's set-up.
    QMarginsF margins{10, 10, 10, 10};
    Band title;        ///< At the top of the first page.
    Band columnHeader; ///< At the top of every page.
    Band detail;       ///< Once for each row.
    Band summary;      ///< After the last row.
};

/// A ruled table under a title: the layout of every report but the posters.
struct Table {
    struct Column {
        QString title;
        double width;
        QString field = {}; ///< If it is not the title.
    };

    struct SummaryCell {
        Content content;
        int columns = 1;
    };

    QString title;
    QString form = {}; ///< As in Layout.
    std::vector<Column> columns;
    std::vector<SummaryCell> summary = {};
    QString periodLine = {};

    Layout layout() const;
};

} // namespace velmora::report
