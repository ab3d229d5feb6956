/*
 * Checks the poster window that opens from N11: which offers it lists, and what its cards and its
 * table look like in print. Listing is read from the grid, while print is checked through the page
 * texts of printed() or by running the PDF tools on printed.pdf. The two helpers turn the output
 * of those tools into word positions and into texts grouped by boldness.
 */
#include "support/forms.h"

#include <QRegularExpression>

namespace velmora::test {

namespace {

using Posters = ProgramTest;

/// Where each word of a PDF file stands.
std::map<QString, QRectF> wordsOf(const QString& pdf)
{
    // pdftotext writes one word element to a line and the dot does not match a line break, so the
    // greedy groups stay within one word.
    const QRegularExpression pattern(R"re(<word xMin="(.+)" yMin="(.+)" xMax="(.+)" yMax="(.+)">(.+)</word>)re");
    std::map<QString, QRectF> words;
    for (const auto& word : pattern.globalMatch(readPdf("pdftotext", {"-bbox", pdf, "-"}))) {
        const auto edge = [&](int number) { return word.captured(number).toDouble(); };
        // A word that occurs more than once keeps only its last box, so positions are reliable
        // only for words that are printed once. setCoords takes two corners, whereas the QRectF
        // constructor takes a width and a height.
        words[word.captured(5)].setCoords(edge(1), edge(2), edge(3), edge(4));
    }
    return words;
}

/// The texts of a PDF file that are set in a bold face, and those that are not. A bold that is made up by drawing a
/// regular face twice does not count.
std::map<bool, QStringList> textsByBoldnessIn(const QString& pdf)
{
    // The first group takes part only if the text opens with a bold tag, and hasCaptured(1) makes
    // that the key: true for bold, false for regular.
    const QRegularExpression pattern(R"re(<text [^>]*>(<b>)?(.*?)(</b>)?</text>)re");
    std::map<bool, QStringList> texts;
    for (const auto& text : pattern.globalMatch(readPdf("pdftohtml", {"-xml", "-i", "-stdout", pdf})))
        texts[text.hasCaptured(1)] << text.captured(2).simplified();
    return texts;
}

} // namespace

TEST_F(Posters, ListWhatIsOnOfferOldestFirstUnderOneFilterAtATime)
{
    office.addProperty("FC202402130001", {{"物业名称", "早"}});
    office.addProperty("FC202403150001", {{"物业名称", "乙"}, {"所处区域", "城西区"}, {"出租", false}, {"出售", true}});
    office.addProperty("FC202402140001", {{"物业名称", "甲"}});
    office.addProperty("FC202403010001", {{"物业名称", "成交"}, {"当前状态", "已经成交"}});
    logIn();
    const Window posters = open("N11");
    const auto listed = [&] { return posters.column("DBGrid1", "物业名称").join(""); };
    // 早 is dated 2024-02-13 and left out, while 甲, one day later, is in: the window opens on a
    // period that starts 30 days before 2024-03-15. The sold property is left out as well.
    EXPECT_EQ(listed(), "甲乙");

    posters.click("CheckBox1");
    EXPECT_EQ(listed(), "甲");
    // 乙 is not for rent, so it could not appear if CheckBox1 still applied: choosing a district
    // replaces that filter.
    posters.choose("TreeView1", "城西区");
    EXPECT_EQ(listed(), "乙");
    posters.choose("TreeView1", "所有区域");
    EXPECT_EQ(listed(), "甲乙");

    posters.fill({{"DateEdit1", "2024-01-01"}, {"Edit1", "FC202402"}});
    posters.click("SpeedButton5");
    EXPECT_EQ(listed(), "早甲");
}

TEST_F(Posters, PrintFiveCardsToAPageForAllOffersOfTheirKind)
{
    office.execute("update [用户信息] set [公司名称]='安居房产',[公司电话]='86009999'");
    for (int serial = 1; serial <= 5; ++serial)
        office.addProperty("FC20240310000" + QString::number(serial));
    // The sixth offer for rent and the only one for sale. Five cards fill the first page, so this
    // one must stand alone on the second, and its rent of 0 is printed as 0 and not left out.
    office.addProperty("FC202403110001",
                       {{"物业名称", "翠湖苑"}, {"出租价格", 0}, {"出售", true}, {"出售价格(万元)", 98.5}});
    logIn();
    const Window posters = open("N11");
    const auto card = [](const QString& heading, const QString& price) {
        return heading + " 城东区 翠湖苑 3室2厅1卫1阳 " + price
             + " 85.5 平米 2010 年 高层 5/18 精装修 燃气;宽带; 安居房产 86009999";
    };

    // No property lies in this district, so the list is empty at this point. Printing must still
    // take in all offers of the kind.
    posters.choose("TreeView1", "城西区");
    posters.click("SpeedButton3");
    EXPECT_THAT(printed(), ElementsAre(Holds("1500 (元/月)"), card("出 租", "0 (元/月)")));

    posters.click("SpeedButton4");
    EXPECT_THAT(printed(), ElementsAre(card("出 售", "98.5 (万元)")));
    // Printing the offers for sale also leaves the window set to that kind.
    EXPECT_THAT(posters.texts({"CheckBox1", "CheckBox2"}), ElementsAre("0", "1"));
}

TEST_F(Posters, SetLongTextsSmallerSoThatNoneReachesItsNeighbour)
{
    const QString estate = "万科金色家园二期翡翠湾";
    const QString company = "澄川安居房产经纪有限公司";
    office.execute("update [用户信息] set [公司名称]=:name,[公司电话]='86009999'", {{"name", company}});
    office.addProperty("FC202403100001",
                       {{"物业名称", estate}, {"出租价格", 12800}, {"建筑面积", 1128.75}, {"房型", "联排别墅"}});
    logIn();
    open("N11").click("SpeedButton3");
    printed();

    const auto words = wordsOf(office.path("printed.pdf"));
    // Pairs each long text with the word printed to its right.
    const std::map<QString, QString> neighbours{{estate, "3室2厅1卫1阳"},
                                                {"12800", "(元/月)"},
                                                {"1128.75", "平米"},
                                                {"联排别墅", "5/18"},
                                                {company, "86009999"}};
    for (const auto& [text, next] : neighbours) {
        SCOPED_TRACE(text.toStdString());
        // at() throws if a text was split, cut or not printed, so that fails the test too. Boxes
        // that merely touch fail as well.
        EXPECT_LT(words.at(text).right(), words.at(next).left());
    }
}

TEST_F(Posters, PrintTheOfferInBoldAndTheAgencyInRegularType)
{
    office.execute("update [用户信息] set [公司名称]='安居房产',[公司电话]='86009999'");
    office.addProperty("FC202403100001");
    logIn();
    open("N11").click("SpeedButton3");
    printed();

    // Not const, because operator[] on a map may insert.
    auto texts = textsByBoldnessIn(office.path("printed.pdf"));
    EXPECT_EQ(texts[true].join(' '),
              "出 租 城东区 滨江花园 3室2厅1卫1阳 1500 (元/月) 85.5 平米 2010 年 高层 5/18 精装修 燃气;宽带;");
    EXPECT_THAT(texts[false], ElementsAre("安居房产", "86009999"));
}

TEST_F(Posters, PrintTextThatReadsBackAsPrintedInEveryFace)
{
    // The ideographs that Noto Serif CJK SC draws with the glyph of a Kangxi or supplementary radical (U+2E80 to
    // U+2FDF), and some that AR PL UMing lacks, which print in a face that stands in for it.
    const QString sharedWithRadicals
        = "一丨丬丶丿乙乚乛亀亅二亠人亻儿兀入八冂冖冫几凵刀刂力勹匕匚匸十卜卤卩厂厶又口囗土士夂大女子宀寸小尢尣尸屮山巛工己"
          "巳巾干幺广廴廾弋弓彐彑彡彳心忄戈户手扌支攴攵文斉斗斤方无旡日曰月木欠止歹歺殳毋母比毛氏民气水氵火灬爪父爻爿片"
          "牙牛犬犭玄玉瓜瓦甘生用田疋疒癶白皮皿目矛矢石示礻禸禾穴立竜竹米糸糹纟缶网罒罓羊羽老耂而耒聿肀肉臣自至臼舌舛舟"
          "艮色艸艹虍虎虫血行衣衤襾覀見见角言讠谷豆豕豸貝贝赤走足身車车辛辰辵辶邑酉釆里金钅長镸长門门阜阝隶隹雨靑青非面"
          "革韋韦韭音頁页風风飛飞食飠饣首香馬马骨高髟鬥鬯鬲鬼魚鱼鳥鸟鹵鹿麥麦麻黃黄黍黑黹黽黾鼎鼓鼠鼻齊齐齒齿龍龙龜龟龠";
    // These four characters are cut up separately from the others and form one short name of their
    // own.
    const QString lackingInUMing = "団峠呑囲";
    QStringList names;
    for (const QString& text : {sharedWithRadicals, lackingInUMing}) {
        // Seven characters make one property name, short enough to be found again as a single
        // word; the last piece takes what is left.
        for (qsizetype start = 0; start < text.size(); start += 7)
            names << text.mid(start, 7);
    }
    for (qsizetype serial = 0; serial < names.size(); ++serial)
        office.addProperty(QString("FC20240310%1").arg(serial + 1, 4, 10, QChar('0')), {{"物业名称", names[serial]}});
    // Each character of this name is also in the first list, so the regular face meets shared
    // glyphs too.
    office.execute("update [用户信息] set [公司名称]='长风门户方米',[公司电话]='86009999'");
    logIn();
    const Window posters = open("N11");
    // Both prints are read from the same path, so this has to be called after each one. The words
    // come sorted and without repeats, so the checks below ask only that the expected ones are
    // among them.
    const auto wordsPrinted = [&] {
        printed();
        QStringList words;
        for (const auto& [word, box] : wordsOf(office.path("printed.pdf")))
            words << word;
        return words;
    };

    // The offers in bold type, the agency in regular type; the list in its cells.
    posters.click("SpeedButton3");
    // If a glyph reads back as the radical that shares it, the word differs from the name stored
    // and is missing here.
    EXPECT_THAT(wordsPrinted(), testing::IsSupersetOf(names + QStringList{"长风门户方米", "(元/月)", "平米"}));
    posters.click("SpeedButton2");
    EXPECT_THAT(wordsPrinted(), testing::IsSupersetOf(names + QStringList{"房源信息表"}));
}

} // namespace velmora::test
