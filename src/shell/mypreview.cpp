/*
 * Shows a report page by page in a window of its own and prints it. PageView keeps the page and
 * the zoom and has its Sheet paint them, while TZeltoPreview adds the tools and the printer. The
 * printers sit in one map by the report's form, so a set-up chosen in one preview holds for the
 * others of that form. After a change of paper the report must be laid out before the view is,
 * because the view asks it for its size and page count.
 */
#include "shell/mypreview.h"

#include "ui/buttons.h"
#include "ui/dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>

namespace velmora {

using namespace ui;

namespace {

// Pixels left free on each side of the paper. Painting, the size of the sheet and room() all count
// on the same value.
constexpr int sheetMargin = 12;

/// Each report's printer, by the report's form.
std::map<QString, std::unique_ptr<QPrinter>>& reportPrinters()
{
    // As a static it would outlast the application object, so forgetPrinters() has to empty it
    // while that still stands.
    static std::map<QString, std::unique_ptr<QPrinter>> printers;
    return printers;
}

/// Mends Qt's printer set-up in two ways. Opened out by 选项, it grows downward, off a small screen. Its page set-up
/// shows the default paper of a printer of the print system rather than the paper in use, and would put that back.
class SetUpMender : public QObject {
public:
    // The dialog becomes the parent and frees the mender, which is why setUpPrinter() can create
    // one and keep no pointer.
    explicit SetUpMender(QPrintDialog& dialog)
        : QObject(&dialog)
        , m_dialog(dialog)
    {
        dialog.installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The window manager has the last word on where a window stands once it has grown: it is asked after that.
        if (event->type() == QEvent::Resize && m_dialog.isVisible())
            QMetaObject::invokeMethod(
                this, [this] { keepOnScreen(m_dialog); }, Qt::QueuedConnection);
        // The page set-up is made anew for each printer, and is complete when it is first shown.
        const auto* child
            = event->type() == QEvent::ChildPolished ? static_cast<QChildEvent*>(event)->child() : nullptr;
        // Both names are Qt's own, from inside its print dialog, so they need checking when Qt is
        // updated. Without a child of that class nothing happens.
        if (child && child->inherits("QPrintPropertiesDialog"))
            showPaperInUse(*child->findChild<QComboBox*>("pageSizeCombo"));
        // The mender only watches: each event still goes on to the dialog.
        return false;
    }

    /// The paper itself, and otherwise one of its size under another name.
    void showPaperInUse(QComboBox& papers) const
    {
        const QPageSize inUse = m_dialog.printer()->pageLayout().pageSize();
        const auto paper = [&](int index) { return papers.itemData(index).value<QPageSize>(); };
        if (paper(papers.currentIndex()).isEquivalentTo(inUse))
            return;
        int shown = papers.findData(QVariant::fromValue(inUse));
        // Runs only if the exact paper was not found, with shown at -1, and stops at the first
        // equivalent one. If there is none, shown is still -1 and the box stays as it is.
        for (int index = 0; shown < 0 && index < papers.count(); ++index)
            shown = paper(index).isEquivalentTo(inUse) ? index : -1;
        if (shown >= 0)
            papers.setCurrentIndex(shown);
    }

    QPrintDialog& m_dialog;
};

Item divider()
{
    auto* line = new QFrame;
    line->setFrameStyle(int(QFrame::VLine) | QFrame::Sunken);
    return line;
}

} // namespace

// The widget that the scroll area moves about. It keeps no state and reads page, zoom and report
// from its view at each painting.
class PageView::Sheet : public QWidget {
public:
    explicit Sheet(const PageView& view)
        : m_view(view)
    {
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        const QRectF paper(QPointF(sheetMargin, sheetMargin), m_view.paperAt(m_view.zoom()));
        QPainter painter(this);
        // The shadow is painted first, 3 pixels right and down, so the white paper covers all but
        // its edge.
        painter.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 70));
        painter.fillRect(paper, Qt::white);
        // The view counts pages from 1, the report from 0.
        m_view.m_report.paint(painter, m_view.page() - 1, paper);
    }

    const PageView& m_view;
};

PageView::PageView(const report::Report& report)
    : m_report(report)
{
    setObjectName("QRPreview1");
    setFrameShape(NoFrame);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWidget(new Sheet(*this));
    // Must follow setWidget(), which switches the filling of the background on.
    widget()->setAutoFillBackground(false);
    // Changes no value, but gives the sheet its first size.
    setZoom(m_zoom);
}

void PageView::setPage(int page)
{
    // Since a page out of range is dropped here, the buttons can ask for page() - 1 or page() + 1
    // without a test of their own.
    if (page < 1 || page > m_report.pageCount())
        return;
    m_page = page;
    widget()->update();
    emit changed();
}

void PageView::setZoom(int zoom)
{
    if (zoom < 2 || zoom > 2000)
        return;
    m_zoom = zoom;
    // The margin counts twice in each direction, so the sheet is 24 pixels wider and higher than
    // the paper.
    widget()->resize(paperAt(zoom).toSize() + 2 * QSize(sheetMargin, sheetMargin));
    emit changed();
}

void PageView::fitPage()
{
    // The zoom is the fitted width over the width at 100 per cent. At 96 dpi A4 is about 794 by
    // 1123 pixels; a room of 1000 by 700 gives 62.4, cut to 62, so rounding cannot push the page
    // over the edge.
    setZoom(int(100 * paperAt(100).scaled(room(), Qt::KeepAspectRatio).width() / paperAt(100).width()));
}

void PageView::fitWidth()
{
    // Leaves room for the vertical scroll bar, which a page fitted by width usually needs. With a
    // room of 1017 pixels and a bar of 17, A4 at 96 dpi gets 125 per cent.
    setZoom(int(100 * (room().width() - verticalScrollBar()->sizeHint().width()) / paperAt(100).width()));
}

void PageView::relayout()
{
    m_page = std::min(m_page, m_report.pageCount());
    // The zoom is the same but the paper may not be: this resizes the sheet and emits changed(),
    // which also renews the page count on display. The update() after it repaints even when the
    // size did not change.
    setZoom(m_zoom);
    widget()->update();
}

QSizeF PageView::paperAt(int zoom) const
{
    // From millimetres to pixels: 210 mm at 96 dpi and 100 per cent is 210 / 25.4 * 96, about 794.
    return m_report.paper() * (logicalDpiX() / 25.4 * zoom / 100);
}

QSizeF PageView::room() const
{
    // The maximum viewport size leaves scroll bars out, so a fit does not depend on whether one is
    // showing at the moment.
    return maximumViewportSize() - 2 * QSize(sheetMargin, sheetMargin);
}

void TZeltoPreview::present(report::Report report)
{
    // Has no parent and is kept nowhere: WA_DeleteOnClose frees it, and openPreviews() finds it
    // among the application's windows.
    auto* preview = new TZeltoPreview(std::move(report));
    preview->setGeometry(preview->screen()->availableGeometry());
    preview->showMaximized();
}

QList<TZeltoPreview*> TZeltoPreview::openPreviews()
{
    QList<TZeltoPreview*> previews;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<TZeltoPreview*>(window))
            previews << preview;
    }
    return previews;
}

void TZeltoPreview::closeAll()
{
    // Deletes at once instead of closing. The list is a finished copy, so the windows that vanish
    // do not disturb the loop.
    qDeleteAll(openPreviews());
}

// The view keeps a reference to m_report, so m_report must stay declared before m_view and must
// not be moved away later.
TZeltoPreview::TZeltoPreview(report::Report report)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_report(std::move(report))
    , m_view(new PageView(m_report))
{
    setObjectName("ZeltoPreview");
    setWindowTitle("打印预览");
    // Only a printer that is already there is followed. Otherwise the report keeps the paper it
    // came with, and opening a preview does not wait for the search for printers.
    if (reportPrinters().contains(m_report.form()))
        followPrinter();
    setAttribute(Qt::WA_DeleteOnClose);
    fill(*this, column({toolBar("ToolBar1", tools()), m_view}));
    layout()->itemAt(0)->layout()->setSpacing(0);
    m_view->setFocus();
}

TZeltoPreview::~TZeltoPreview() = default;

void TZeltoPreview::forgetPrinters()
{
    reportPrinters().clear();
}

void TZeltoPreview::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

Items TZeltoPreview::tools()
{
    const auto tool = [](const QString& name, const QString& hint, const Handler& handler) {
        QToolButton& button = pictureButton(name, hint, handler);
        button.setIconSize({22, 22});
        button.setFixedSize(34, 32);
        return &button;
    };

    QLabel& position = label({}, "Position");
    // Page, zoom and paper changes all end in changed(), so the label needs no other call to stay
    // right.
    on(*m_view, &PageView::changed, position, [this, &position] {
        position.setText(
            QString("第 %1 页，共 %2 页    %3%").arg(m_view->page()).arg(m_report.pageCount()).arg(m_view->zoom()));
    });

    auto* zoom = new QSlider(Qt::Horizontal);
    zoom->setObjectName("TrackBar1");
    zoom->setToolTip("任意比例调节");
    zoom->setRange(0, 100);
    zoom->setTickPosition(QSlider::TicksBelow);
    zoom->setFixedWidth(200);
    // The slider moves in steps of 2 per cent up to 200. At its left end it gives 0, which
    // setZoom() ignores, so the last zoom stays.
    on(*zoom, &QSlider::valueChanged, [this](int half) { m_view->setZoom(2 * half); });
    // Set after both connections, so that it reaches the view and the label: 100 / 3 is 33, and
    // the preview opens at 66 per cent.
    zoom->setValue(zoom->maximum() / 3);

    return {
        tool("ToolButton1", "按页面高度显示", [this] { m_view->fitPage(); }),
        tool("ToolButton2", "按页面宽度显示", [this] { m_view->fitWidth(); }),
        tool("ToolButton3", "按实际大小显示", [this] { m_view->setZoom(100); }),
        zoom,
        divider(),
        tool("ToolButton5", "第一页", [this] { m_view->setPage(1); }),
        tool("ToolButton6", "前一页", [this] { m_view->setPage(m_view->page() - 1); }),
        tool("ToolButton7", "后一页", [this] { m_view->setPage(m_view->page() + 1); }),
        tool("ToolButton8", "最后一页", [this] { m_view->setPage(m_report.pageCount()); }),
        divider(),
        tool("ToolButton10", "打印机和页面设置", [this] { setUpPrinter(); }),
        tool("ToolButton11", "打印", [this] { print(); }),
        divider(),
        button("BitBtn1", "关闭", [this] { close(); }),
        spacer(),
        position,
    };
}

/// Made when first needed, since finding the printers takes a while.
QPrinter& TZeltoPreview::printer()
{
    // For a form not seen before, the lookup itself adds an empty entry, which is filled just
    // below.
    std::unique_ptr<QPrinter>& printer = reportPrinters()[m_report.form()];
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Portrait);
    }
    // Set on every call, because reports of one form share the printer but may differ in name.
    printer->setDocName(m_report.name());
    return *printer;
}

/// Lays the pages out on the paper of the report's printer.
void TZeltoPreview::followPrinter()
{
    // The paper goes first, since relayout() limits the page to the new page count.
    m_report.setPaper(report::Report::paperOf(printer()));
    m_view->relayout();
}

bool TZeltoPreview::setUpPrinter()
{
    QPrintDialog dialog(&printer(), this);
    new SetUpMender(dialog);
    dialog.setWindowTitle("打印机和页面设置");
    // Offers no page beyond this report, although the printer serves the whole form.
    dialog.setMinMax(1, m_report.pageCount());
    // The dialog only keeps the set-up, so its button must not promise to print.
    if (const auto* buttons = dialog.findChild<QDialogButtonBox*>(); buttons && buttons->button(QDialogButtonBox::Ok))
        buttons->button(QDialogButtonBox::Ok)->setText("确定");
    // Tells print() to give up when the operator cancels.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // This preview is among them, so it needs no call of its own.
    for (TZeltoPreview* preview : openPreviews()) {
        if (preview->m_report.form() == m_report.form())
            preview->followPrinter();
    }
    return true;
}

/// With the set-up last chosen for the report. It is asked for first if there is none to print with: no printer, or
/// only pages that this report does not have.
void TZeltoPreview::print()
{
    const QPrinter& kept = printer();
    const bool hasDestination = !kept.printerName().isEmpty() || !kept.outputFileName().isEmpty();
    // No ranges means all pages. A kept range of 5 to 6 does not suit a report of 3 pages, so the
    // set-up is asked for.
    const bool hasPages = kept.pageRanges().isEmpty() || kept.pageRanges().firstPage() <= m_report.pageCount();
    if ((hasDestination && hasPages) || setUpPrinter()) {
        // Needed even without a new set-up: the printer may have just been made, with the report
        // still laid out on its own paper.
        followPrinter();
        m_report.print(printer());
    }
}

} // namespace velmora
