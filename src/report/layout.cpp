/*
 * Turns a ruled table into the bands of a report. Table::layout() goes through the columns once
 * and gives the header band and the detail band a cell of the same width for each, so that their
 * rules line up. Summary cells come last and span whole columns.
 */
#include "report/layout.h"

namespace velmora::report {

namespace {

constexpr double bandWidth = 190;
constexpr double titleHeight = 10.6;
constexpr double lineHeight = 6.6;
constexpr double cellInset = 0.7;

// Sets the cell against the right edge of the one before, so cells must be added from left to
// right. After a cell 30 wide, one of 20 gets the frame from 30 to 50 and its text the box from
// 30.7 to 49.3.
void addCell(Band& band, const Content& content, double width)
{
    const QRectF frame(band.frames.empty() ? 0 : band.frames.back().right(), 0, width, lineHeight);
    band.height = lineHeight;
    band.frames.push_back(frame);
    band.texts.push_back({content, frame.adjusted(cellInset, 0, -cellInset, 0)});
}

} // namespace

Content::Content(const char* text)
    : Content(QString::fromUtf8(text))
{
}

Content::Content(QString text, Kind kind)
    : text(std::move(text))
    , kind(kind)
{
}

Content field(const QString& column)
{
    return {column, Content::Kind::Field};
}

Content sum(const QString& column)
{
    return {column, Content::Kind::Sum};
}

Layout Table::layout() const
{
    Layout layout{.name = title, .form = form, .title = {.height = titleHeight}};
    layout.title.texts.push_back(
        {title, {0, 0, bandWidth, titleHeight}, {16, true, Font::Family::Title}, Qt::AlignHCenter | Qt::AlignTop});
    if (!periodLine.isEmpty()) {
        layout.title.texts.push_back({periodLine, {0, titleHeight, bandWidth, lineHeight}});
        layout.title.height += lineHeight;
    }

    for (const Column& column : columns) {
        addCell(layout.columnHeader, column.title, column.width);
        addCell(layout.detail, field(column.field.isEmpty() ? column.title : column.field), column.width);
    }

    // Runs on from cell to cell: over widths 30, 20 and 40, cells of 2 and 1 columns become 50 and
    // 40 wide. If the cells claim more columns than there are, at() throws.
    size_t next = 0;
    for (const SummaryCell& cell : summary) {
        double width = 0;
        for (int taken = 0; taken < cell.columns; ++taken)
            width += columns.at(next++).width;
        addCell(layout.summary, cell.content, width);
    }
    return layout;
}

} // namespace velmora::report
