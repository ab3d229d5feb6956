#include "deals/barchart.h"

#include "db/numbers.h"

#include <QBarSeries>
#include <QBarSet>
#include <QValueAxis>

#include <cmath>

namespace velmora {

// Qt colours a set of bars as a whole, and its category axis drops a repeated label and reads the others as HTML.
// So each bar is a set of its own, all of them stand side by side in one category, and the texts are drawn here.

namespace {

constexpr int labelRoom = 46;
constexpr int slantedLabelWidth = 72;
constexpr int barsThatFillTheWidth = 8;
constexpr int mostBarsWithGaps = 100;

/// Steps of the golden angle keep neighbours far apart, and never come round to the same hue.
QColor colourOf(int bar)
{
    const double hue = std::fmod(0.56 + bar * 0.381966, 1);
    return QColor::fromHsvF(float(hue), 0.62F, 0.84F - 0.05F * float(bar % 3));
}

/// The sets of a category touch, so the gap between two bars is part of their brush.
QBrush withGaps(const QColor& colour)
{
    QLinearGradient brush(0, 0, 1, 0);
    brush.setCoordinateMode(QGradient::ObjectMode);
    brush.setStops({{0.179, Qt::transparent}, {0.18, colour}, {0.82, colour}, {0.821, Qt::transparent}});
    return brush;
}

} // namespace

BarChart::BarChart(const QString& name)
    : m_across(new QValueAxis)
    , m_heights(new QValueAxis)
{
    setObjectName(name);
    setViewportUpdateMode(FullViewportUpdate);
    setFocusPolicy(Qt::NoFocus);
    setMinimumHeight(180);
    setBackgroundBrush(Qt::white);

    QFont heading = font();
    heading.setPixelSize(14);
    heading.setBold(true);
    chart()->setTitleFont(heading);
    chart()->setTitleBrush(palette().highlight());
    chart()->setBackgroundVisible(false);
    chart()->setMargins({20, 0, 8, labelRoom});
    chart()->legend()->hide();

    m_across->hide();
    m_heights->setLabelFormat("%.0f");
    m_heights->setLabelsFont(font());
    m_heights->setTruncateLabels(false);
    chart()->addAxis(m_across, Qt::AlignBottom);
    chart()->addAxis(m_heights, Qt::AlignLeft);
}

void BarChart::showBars(const QString& title, const QList<Bar>& bars)
{
    clear();
    m_bars = bars;
    double highest = 0;
    QList<QBarSet*> sets;
    for (const Bar& bar : bars) {
        const QColor colour = colourOf(int(sets.size()));
        auto* set = new QBarSet(bar.label);
        set->append(bar.value);
        set->setBrush(bars.size() <= mostBarsWithGaps ? withGaps(colour) : colour);
        set->setPen(Qt::NoPen);
        sets << set;
        highest = std::max(highest, bar.value);
    }

    FSeries = new QBarSeries;
    FSeries->append(sets);
    FSeries->setBarWidth(std::min(1.0, double(bars.size()) / barsThatFillTheWidth));
    chart()->setTitle(title);
    chart()->addSeries(FSeries);
    FSeries->attachAxis(m_across);
    FSeries->attachAxis(m_heights);
    m_across->setRange(-0.5, 0.5);
    scaleTo(highest);
    viewport()->update();
}

void BarChart::clear()
{
    chart()->removeAllSeries();
    FSeries = nullptr;
    m_bars.clear();
}

/// A few whole, round steps, with room above the highest bar for its value.
void BarChart::scaleTo(double highest)
{
    constexpr int mostSteps = 6;
    const double top = std::max(highest * 1.1, 1.0);
    double step = 1;
    for (int tried = 0; step * mostSteps < top; ++tried)
        step *= tried % 3 == 1 ? 2.5 : 2; // 1, 2, 5, 10, 20, ...
    const int steps = int(std::ceil(top / step));
    m_heights->setRange(0, steps * step);
    m_heights->setTickCount(steps + 1);
}

void BarChart::drawForeground(QPainter* painter, const QRectF&)
{
    if (m_bars.isEmpty())
        return;
    const QRectF plot = chart()->plotArea();
    const double unused = plot.width() * (1 - FSeries->barWidth());
    const QRectF row = plot.adjusted(unused / 2, 0, -unused / 2, 0);
    const double slot = row.width() / double(m_bars.size());

    painter->setFont(font());
    painter->setPen(palette().text().color());
    drawLabels(*painter, row, slot);
    drawValues(*painter, row, slot);
}

/// Level where all of them fit under their bars; otherwise slanted, and as many as do not touch.
void BarChart::drawLabels(QPainter& painter, const QRectF& row, double slot) const
{
    const QFontMetrics metrics = fontMetrics();
    const double line = metrics.height();
    const bool areLevel
        = std::ranges::all_of(m_bars, [&](const Bar& bar) { return metrics.horizontalAdvance(bar.label) + 4 <= slot; });
    const int step = areLevel ? 1 : int(std::ceil(line / std::max(slot, 0.01)));

    for (int bar = 0; bar < m_bars.size(); bar += step) {
        const QString label = m_bars[bar].label.simplified();
        painter.save();
        painter.translate(row.left() + (bar + 0.5) * slot, row.bottom() + 4);
        if (areLevel) {
            painter.drawText(QRectF(-slot / 2, 0, slot, line), Qt::AlignCenter, label);
        } else {
            painter.rotate(-45);
            painter.drawText(QRectF(-slantedLabelWidth, -line / 2, slantedLabelWidth, line),
                             Qt::AlignRight | Qt::AlignVCenter,
                             metrics.elidedText(label, Qt::ElideRight, slantedLabelWidth));
        }
        painter.restore();
    }
}

/// Above the bars, unless one would run into the next. The grid has them all.
void BarChart::drawValues(QPainter& painter, const QRectF& row, double slot) const
{
    const QFontMetrics metrics = fontMetrics();
    const auto fits = [&](const Bar& bar) { return metrics.horizontalAdvance(db::numberText(bar.value)) + 2 <= slot; };
    if (!std::ranges::all_of(m_bars, fits))
        return;
    for (int position = 0; const Bar& bar : m_bars) {
        const double top = row.bottom() - row.height() * bar.value / m_heights->max();
        painter.drawText(QRectF(row.left() + position++ * slot, top - metrics.height(), slot, metrics.height()),
                         Qt::AlignCenter, db::numberText(bar.value));
    }
}

} // namespace velmora
