#pragma once

#include "db/rows.h"
#include "report/layout.h"

class QPainter;
class QPrinter;

namespace velmora::report {

/// A layout over its own copy of the rows. No page is prepared before it is painted, and there is always at least one.
class Report {
public:
    static constexpr QSizeF paper{210, 297};

    /// Throws if the rows lack a column that the layout prints.
    Report(Layout layout, db::Rows rows);

    const QString& name() const { return m_layout.name; }
    int pageCount() const;

    /// Paints a page, counted from 0, so that the paper fills `target`.
    void paint(QPainter& painter, int page, const QRectF& target) const;

    /// Prints the pages that the printer's set-up asks for, scaled to its paper.
    void print(QPrinter& printer) const;

private:
    void addUpSums();
    int rowsOn(int page) const;
    int firstRowOf(int page) const;
    double roomForRows(int page) const;
    static void paintBand(QPainter& painter, const Band& band, const std::optional<db::Record>& row);

    Layout m_layout;
    db::Rows m_rows;
};

/// Makes the faces in the folder, which reports print with, known to the program. Without them a report prints with
/// the faces that they are made from, and its text may not read back from a PDF as it prints.
void addPrintFaces(const QString& folder);

} // namespace velmora::report
