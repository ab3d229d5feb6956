#pragma once

#include <QChartView>

class QBarSeries;
class QValueAxis;

namespace velmora {

/// One bar for each value, each in a colour of its own. Labels may repeat or be empty.
class BarChart : public QChartView {
public:
    struct Bar {
        QString label;
        double value;
    };

    explicit BarChart(const QString& name);

    void showBars(const QString& title, const QList<Bar>& bars);
    void clear();

private:
    void scaleTo(double highest);
    void drawForeground(QPainter* painter, const QRectF& exposed) override;
    void drawLabels(QPainter& painter, const QRectF& row, double slot) const;
    void drawValues(QPainter& painter, const QRectF& row, double slot) const;

    QList<Bar> m_bars;
    QBarSeries* FSeries = nullptr;
    QValueAxis* m_across;
    QValueAxis* m_heights;
};

} // namespace velmora
