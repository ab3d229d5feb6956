/*
 * Describes one card as a detail band, which the report repeats for the rows of its dataset. The
 * heading, the price column and the price unit depend on the kind; the rest is the same for both.
 * Texts are given by their left edge only, and addLine works out the widths, so moving one text
 * also changes the room of the one before it.
 */
#include "property/mdztreport.h"

namespace velmora {

using namespace report;

namespace {

constexpr QRectF card(0, 0, 169.3, 47.6);
constexpr Font offerFont{14, true};
constexpr Font agencyFont{12};

// The entries of a line have to be listed from left to right, since each one ends where the next
// begins.
struct Placed {
    Content content;
    double left;
    double top;
    Font font = offerFont;
};

/// Each text of a line has most of the room up to the next one, so that none overprints or touches its neighbour.
void addLine(Band& band, const std::vector<Placed>& line)
{
    constexpr double filled = 0.94;
    constexpr double height = 6;
    for (auto text = line.begin(); text != line.end(); ++text) {
        // The last text ends 2 short of the card's right edge. With 建筑面积 at 8.5 and 平米 at 20.6,
        // the first gets (20.6 - 8.5) * 0.94, about 11.4; 装修程度, last at 114.3, gets (167.3 -
        // 114.3) * 0.94, about 49.8.
        const double end = text + 1 == line.end() ? card.right() - 2 : text[1].left;
        band.texts.push_back({.content = text->content,
                              .box = {text->left, text->top, (end - text->left) * filled, height},
                              .font = text->font,
                              .staysWhole = true});
    }
}

} // namespace

TmdztreportForm::TmdztreportForm(Kind kind, const Agency& agency)
{
    const bool forRent = kind == Kind::Rent;
    name = "门店招贴单";
    margins = {20, 10, 20, 10};
    // The band is 7.4 higher than the card, which leaves the gap between two cards. Five bands
    // take 275.0 of the page, so a greater height can cost the fifth card.
    detail = {.height = 55.0, .frames = {card}};
    detail.texts.push_back(
        {forRent ? "出    租" : "出    售", {0, 3.2, 170.1, 10}, {22, true, Font::Family::Title}, Qt::AlignCenter});
    // The price column and its unit have to switch together: rent is in yuan a month, the sale
    // price in 万元.
    addLine(detail, {
                        {field("所处区域"), 8.5, 16.9},
                        {field("物业名称"), 46.6, 16.9},
                        {field("户型结构"), 84.7, 16.9},
                        {field(forRent ? "租价(元)" : "售价(万元)"), 128.6, 16.4},
                        {forRent ? "(元/月)" : "(万元)", 140.2, 16.4},
                    });
    addLine(detail, {
                        {field("建筑面积"), 8.5, 27.0},
                        {"平米", 20.6, 27.0},
                        {field("建成年份"), 46.6, 27.0},
                        {"年", 58.7, 27.0},
                        {field("房型"), 84.7, 25.4},
                        {field("楼层/层高"), 99.5, 25.4},
                        {field("装修程度"), 114.3, 25.4},
                    });
    addLine(detail, {
                        {field("基础设施"), 8.5, 37.0},
                        {agency.name, 84.7, 37.0, agencyFont},
                        {agency.telephone, 116.4, 37.0, agencyFont},
                    });
}

} // namespace velmora
