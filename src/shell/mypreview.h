#pragma once

#include "report/report.h"
#include "ui/layout.h"

#include <QScrollArea>

class QPrinter;

namespace velmora {

/// Shows one page of a report at a time.
class PageView : public QScrollArea {
    Q_OBJECT

public:
    explicit PageView(const report::Report& report);

    /// Counted from 1. A page that the report does not have is ignored.
    int page() const { return m_page; }
    void setPage(int page);

    /// In per cent. A zoom outside 2 to 2000 is ignored.
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    void fitPage();
    void fitWidth();

    /// Shows the report anew after its paper changed, on the same page if it still has it, and otherwise on its last.
    void relayout();

signals:
    void changed();

private:
    class Sheet;

    QSizeF paperAt(int zoom) const;
    QSizeF room() const;

    const report::Report& m_report;
    int m_page = 1;
    int m_zoom = 100;
};

/// The print preview. Each is a window of its own beside the others, which frees itself when it is closed.
/// A report keeps its printer, with the set-up last chosen in any of its previews, for as long as the program runs;
/// until then it prints on the system's default printer, on A4 portrait. Each preview shows the pages on that paper.
class TZeltoPreview : public QWidget {
    Q_OBJECT

public:
    static void present(report::Report report);
    /// Closes every preview that is open: what one shows was for the operator who printed it.
    static void closeAll();
    ~TZeltoPreview() override;

    /// Lets go of every report's printer, when the program ends.
    static void forgetPrinters();

private:
    explicit TZeltoPreview(report::Report report);

    static QList<TZeltoPreview*> openPreviews();

    void keyPressEvent(QKeyEvent* event) override;
    ui::Items tools();
    QPrinter& printer();
    void followPrinter();
    bool setUpPrinter();
    void print();

    report::Report m_report;
    PageView* m_view;
};

} // namespace velmora
