#include "report/report.h"

#include "os/error.h"
#include "os/printers.h"

#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>

namespace velmora::report {

namespace {

// Pages are painted in tenths of a point: fine enough for fonts of a whole size to measure the same on every device.
constexpr double unitsPerPoint = 10;
constexpr double unitsPerMillimetre = unitsPerPoint * 72 / 25.4;

QRectF inUnits(const QRectF& box)
{
    return {box.topLeft() * unitsPerMillimetre, box.size() * unitsPerMillimetre};
}

QStringList familiesOf(const Font& font)
{
    // Noto Serif CJK SC as the program folder has it, which reads back from a PDF as it prints, and as the system has
    // it. It also has most of what AR PL UMing lacks.
    const QStringList serif{"Noto Serif CJK SC Print", "Noto Serif CJK SC"};
    if (font.family == Font::Family::Title)
        return QStringList{"华文中宋"} + serif;
    // 宋体 has no bold face, and a bold made up from a regular face prints as that face drawn twice.
    return font.bold ? serif : QStringList{"宋体", "AR PL UMing CN"} + serif;
}

QFont qtFont(const Font& font, double scale)
{
    QFont result(familiesOf(font));
    result.setPixelSize(std::max(1, int(font.points * unitsPerPoint * scale)));
    result.setBold(font.bold);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

void paintText(QPainter& painter, const Text& text, QString words)
{
    constexpr double smallestForWords = 0.75;
    const QRectF box = inUnits(text.box);
    QFont font = qtFont(text.font, 1);
    if (const double needed = QFontMetricsF(font).horizontalAdvance(words); needed > box.width()) {
        const double scale = box.width() / needed;
        const bool isCut = scale < smallestForWords && !text.staysWhole && !db::isFigure(words);
        font = qtFont(text.font, isCut ? smallestForWords : scale);
        if (isCut)
            words = QFontMetricsF(font).elidedText(words, Qt::ElideRight, box.width());
    }
    painter.setFont(font);
    painter.drawText(box, int(text.alignment) | Qt::TextSingleLine | Qt::TextDontClip, words);
}

} // namespace

Report::Report(Layout layout, db::Rows rows)
    : m_layout(std::move(layout))
    , m_rows(std::move(rows))
{
    for (const Text& text : m_layout.detail.texts) {
        if (text.content.kind == Content::Kind::Field && !m_rows.isEmpty())
            db::positionOf(m_rows.columns(), text.content.text);
    }
    addUpSums();
}

/// Turns every sum into the text of its total.
void Report::addUpSums()
{
    for (Text& text : m_layout.summary.texts) {
        if (text.content.kind != Content::Kind::Sum)
            continue;
        db::Decimal total;
        for (const db::Record& row : m_rows)
            total += row.decimal(text.content.text);
        text.content = total.text();
    }
}

void Report::setPaper(const QSizeF& paper)
{
    m_paper = paper;
    m_scale = std::min(1.0, paper.width() / a4.width());
}

QSizeF Report::paperOf(const QPrinter& printer)
{
    return printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
}

double Report::roomForRows(int page) const
{
    return sheet().height() - m_layout.margins.top() - m_layout.margins.bottom() - m_layout.columnHeader.height
         - (page == 0 ? m_layout.title.height : 0);
}

int Report::rowsOn(int page) const
{
    return std::max(1, int(roomForRows(page) / m_layout.detail.height + 1e-9));
}

int Report::firstRowOf(int page) const
{
    return page == 0 ? 0 : rowsOn(0) + (page - 1) * rowsOn(1);
}

int Report::pageCount() const
{
    const int lastWithRows = m_rows.size() <= rowsOn(0) ? 0 : 1 + (m_rows.size() - rowsOn(0) - 1) / rowsOn(1);
    const double used = (m_rows.size() - firstRowOf(lastWithRows)) * m_layout.detail.height;
    const bool summaryFits = used + m_layout.summary.height <= roomForRows(lastWithRows) + 1e-9;
    return lastWithRows + (summaryFits ? 1 : 2);
}

void Report::paint(QPainter& painter, int page, const QRectF& target) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 0.2 * unitsPerMillimetre, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.translate(target.topLeft());
    const double scale = target.width() / (sheet().width() * unitsPerMillimetre);
    painter.scale(scale, scale);
    painter.translate(QPointF(m_layout.margins.left(), m_layout.margins.top()) * unitsPerMillimetre);

    if (page == 0)
        paintBand(painter, m_layout.title, {});
    paintBand(painter, m_layout.columnHeader, {});
    for (int row = firstRowOf(page); row < std::min(firstRowOf(page + 1), m_rows.size()); ++row)
        paintBand(painter, m_layout.detail, m_rows[row]);
    if (page == pageCount() - 1)
        paintBand(painter, m_layout.summary, {});
    painter.restore();
}

/// Paints the band at the painter's origin, and moves that below it.
void Report::paintBand(QPainter& painter, const Band& band, const std::optional<db::Record>& row)
{
    for (const QRectF& frame : band.frames)
        painter.drawRect(inUnits(frame));
    for (const Text& text : band.texts) {
        const bool isField = row && text.content.kind == Content::Kind::Field;
        paintText(painter, text, isField ? row->text(text.content.text).simplified() : text.content.text);
    }
    painter.translate(0, band.height * unitsPerMillimetre);
}

void Report::print(QPrinter& printer) const
{
    if (const QSizeF sheet = paperOf(printer); sheet != m_paper) {
        Report onSheet = *this;
        onSheet.setPaper(sheet);
        return onSheet.print(printer);
    }

    const QString failure = "无法打印，请检查打印机设置。";
    // The painter succeeds whatever the print system then does with the job: it is asked before and after.
    const bool toPrintSystem = printer.outputFormat() == QPrinter::NativeFormat;
    if (toPrintSystem && !os::takesJobs(printer.printerName()))
        throw Error(failure);
    printer.setFullPage(true);
    printer.setDocName(name());
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(failure);

    const QRectF target({}, printer.paperRect(QPrinter::DevicePixel).size());
    bool isFirst = true;
    for (int page = 0; page < pageCount(); ++page) {
        if (!printer.pageRanges().isEmpty() && !printer.pageRanges().contains(page + 1))
            continue;
        if (!std::exchange(isFirst, false) && !printer.newPage())
            throw Error(failure);
        paint(painter, page, target);
    }
    if (!painter.end() || (toPrintSystem && os::refusedLastJob()))
        throw Error(failure);
}

void addPrintFaces(const QString& folder)
{
    for (const QFileInfo& face : QDir(folder).entryInfoList({"*.otf"}, QDir::Files))
        QFontDatabase::addApplicationFont(face.filePath());
}

} // namespace velmora::report
