/*
 * Checks the statistics window as a grid and as a chart: the rows that a chosen statistic gives,
 * and the bars drawn for them. The rows are compared as text, whereas the bars are counted in the
 * pixels of the rendered chart, so a bar that exists but cannot be seen does not count.
 */
#include "deals/deals.h"

#include <QChartView>

namespace velmora::test {

namespace {

/// The colours of the bars that are drawn, from left to right.
QList<QRgb> barsDrawn(const Window& statistics)
{
    auto& view = statistics.find<QChartView>("DBChart1");
    const QImage picture = view.viewport()->grab().toImage();
    const QRect plot = view.chart()->plotArea().toRect();
    QList<QRgb> colours;
    for (int x = plot.left(); x < plot.right(); ++x) {
        const QColor colour = picture.pixelColor(x, plot.bottom() - 8);
        // Grey and white pixels fail on saturation, and a blended edge differs from its right
        // neighbour. Bars of one colour count once, so three colours mean at least three bars.
        const bool isSolid = colour.saturation() > 100 && colour == picture.pixelColor(x + 1, plot.bottom() - 8);
        if (isSolid && !colours.contains(colour.rgb()))
            colours << colour.rgb();
    }
    return colours;
}

} // namespace

using Statistics = DealTest;

TEST_F(Statistics, EachCountsItsOwnColumn)
{
    // This property is numbered in February and appears in none of the expected counts. The
    // customer differs from the property in use, class and district, so a statistic that read the
    // wrong table would show.
    office.addProperty("FC202402130001");
    office.addCustomer("KH202403020001", {{"物业用途", "商铺"}, {"物业类别", "公房"}, {"所处区域", "高新区"}});
    addContract(contract);
    logIn();
    const Window statistics = open("N20");
    EXPECT_THAT(statistics.layout("DBGrid1"), ElementsAre("房屋来源:260", "数量:260"));

    const std::pair<QString, QString> cases[]{
        {"房屋来源", "门店登记|1"},   {"房源状态", "正常状态|1"},      {"物业用途", "住宅|1"},
        {"物业类别", "商品房|1"},     {"所处区域", "城东区|1"},        {"出租出售", "出租|1"},
        {"客户来源", "门店登记|1"},   {"客户状态", "正常|1"},          {"需求用途", "商铺|1"},
        {"需求类别", "公房|1"},       {"需求区域", "高新区|1"},        {"求租求购", "求租|1"},
        {"房源数量", "王芳|出租|1"},  {"客源数量", "王芳|求租|1"},     {"成交数量", "王芳|出租|1"},
        {"日增房源", "2024-03-01|1"}, {"月增房源", "2024-03|1"},       {"日增客源", "2024-03-02|1"},
        {"月增客源", "2024-03|1"},    {"日营业额", "2024-03-15|1000"}, {"月营业额", "2024-03|1000"},
    };
    for (const auto& [statistic, row] : cases) {
        statistics.choose("TreeView1", statistic);
        EXPECT_THAT(statistics.rows("DBGrid1"), ElementsAre(row)) << statistic.toStdString();
        EXPECT_EQ(statistics.find<QChartView>("DBChart1").chart()->title(), statistic);
    }
}

TEST_F(Statistics, DrawOneBarOfItsOwnColourForEachRowWhateverItsLabel)
{
    office.addProperty("FC202403010002", {{"租售状态", "出售"}});
    // These two make three rows, of which two share the label 王芳 and one has an empty label, and
    // each still needs its own bar.
    office.addProperty("FC202403010003", {{"置业顾问", ""}});
    logIn();
    const Window statistics = open("N20");
    statistics.choose("TreeView1", "房源数量");
    EXPECT_THAT(statistics.column("DBGrid1", "员工编号"), ElementsAre("", "王芳", "王芳"));
    EXPECT_EQ(barsDrawn(statistics).size(), 3);

    statistics.choose("TreeView1", "按时间统计");
    // The three properties are numbered 1 March, so from the next day on there is nothing to
    // count; the columns stay and the bars go.
    statistics.type("DateEdit1", "2024-03-02");
    statistics.click("BitBtn1");
    EXPECT_THAT(statistics.layout("DBGrid1"), ElementsAre("员工编号:172", "租售状态:172", "数量:172"));
    EXPECT_THAT(barsDrawn(statistics), IsEmpty());
}

TEST_F(Statistics, ShowTheTurnoverWithoutABinaryResidue)
{
    // Added as doubles, 0.1 and 0.2 give 0.30000000000000004, which the grid must show as 0.3.
    addContract("KH202403150001", {{"佣金总额", 0.1}});
    addContract("KH202403150002", {{"佣金总额", 0.2}});
    addContract("KH202403010001", {{"佣金总额", 1000.1}});
    addContract("KH202403020001", {{"佣金总额", 2000.2}});
    logIn();
    const Window statistics = open("N20");
    statistics.choose("TreeView1", "日营业额");
    EXPECT_THAT(statistics.rows("DBGrid1"), ElementsAre("2024-03-01|1000.1", "2024-03-02|2000.2", "2024-03-15|0.3"));
    statistics.choose("TreeView1", "月营业额");
    EXPECT_THAT(statistics.rows("DBGrid1"), ElementsAre("2024-03|3000.6"));
}

} // namespace velmora::test
