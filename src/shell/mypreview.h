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
class TZeltoPreview : public QWidget {
    Q_OBJECT

public:
    static void present(report::Report report);
    ~TZeltoPreview() override;

private:
    explicit TZeltoPreview(report::Report report);

    void keyPressEvent(QKeyEvent* event) override;
    ui::Items tools();
    QPrinter& printer();
    bool setUpPrinter();
    void print();

    report::Report m_report;
    PageView* m_view;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace velmora
