#pragma once

#include "db/rows.h"
#include "report/layout.h"

class QPainter;
class QPrinter;

namespace velmora::report {

/// A layout over its own copy of the rows, laid out on pages of one paper. No page is prepared before it is painted,
/// and there is always at least one.
class Report {
public:
    /// The paper that every layout is drawn for: its bands fit the width of A4 portrait.
    static constexpr QSizeF a4{210, 297};

    /// Throws if the rows lack a column that the layout prints.
    Report(Layout layout, db::Rows rows);

    const QString& name() const { return m_layout.name; }
    const QString& form() const { return m_layout.form.isEmpty() ? m_layout.name : m_layout.form; }
    int pageCount() const;

    /// In millimetres, as it lies: landscape paper is wider than high.
    QSizeF paper() const { return m_paper; }

    /// Lays the pages out on other paper. The bands keep their sizes and their margins, from the top left corner, and
    /// as many rows go on a page as its height holds; only on paper narrower than A4 is everything drawn smaller, so
    /// that the bands fit its width.
    void setPaper(const QSizeF& paper);

    /// The paper of the printer's set-up, as it lies.
    static QSizeF paperOf(const QPrinter& printer);

    /// Paints a page, counted from 0, so that the paper fills `target`.
    void paint(QPainter& painter, int page, const QRectF& target) const;

    /// Prints the pages that the printer's set-up asks for, laid out on its paper as setPaper() lays them out.
    /// Throws if the printer cannot take them, or if the print system lacks the printer, takes no jobs for it, or
    /// refuses the job.
    void print(QPrinter& printer) const;

private:
    /// The paper, in the millimetres of the layout, which are smaller on narrow paper.
    QSizeF sheet() const { return m_paper / m_scale; }

    void addUpSums();
    int rowsOn(int page) const;
    int firstRowOf(int page) const;
    double roomForRows(int page) const;
    static void paintBand(QPainter& painter, const Band& band, const std::optional<db::Record>& row);

    Layout m_layout;
    db::Rows m_rows;
    QSizeF m_paper = a4;
    double m_scale = 1; ///< Of the layout on the paper.
};

/// Makes the faces in the folder, which reports print with, known to the program. Without them a report prints with
/// the faces that they are made from, and its text may not read back from a PDF as it prints.
void addPrintFaces(const QString& folder);

} // namespace velmora::report
