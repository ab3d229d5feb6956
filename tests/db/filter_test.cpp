/*
 * Checks how filters narrow an open list: what they compare, what they refuse, how typed values
 * are escaped and how conditions are joined. The fixture stores five properties and three
 * follow-ups and then opens a dataset on both tables, so each test starts from the same rows. A
 * filter comes either from text through fromText or from builders such as equals and contains;
 * setFilter applies it, and the rows that remain are read back. Both queries sort by number, which
 * is why the expected rows can be given in a fixed order.
 */
#include "db/dataset.h"
#include "os/error.h"
#include "support/office.h"

#include <gmock/gmock.h>

namespace velmora::test {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

// A filter and the rows it must leave, in list order and in the short form that listed returns:
// "01" for a property, "15 09:00:00" for a follow-up.
struct Case {
    const char* filter;
    QStringList listed;
};

} // namespace

/// A list of properties and one of follow-ups, between them a column of every type, with nulls and empty texts.
class Filters : public testing::Test {
protected:
    // The datasets are already constructed when this body runs, but they are opened only at its
    // end, so that they find the rows stored here.
    Filters()
    {
        // The day becomes part of the number: "20240301" gives FC202403010001. The tests tell the
        // rows apart by the same day in the registration date.
        const auto add = [this](const QString& day, db::Values differences) {
            office.addProperty("FC" + day + "0001", std::move(differences));
        };
        add("20240301", {{"物业名称", "滨江花园"}, {"建成年份", 2010}, {"建筑面积", 85.5}, {"出租", true}});
        add("20240302", {{"物业名称", "Garden Court"}, {"建成年份", 2018}, {"建筑面积", 120}, {"出租", false}});
        // An empty name here and a null one in the next row keep ='' and "is null" apart.
        add("20240303", {{"物业名称", ""}, {"建成年份", 1998}, {"建筑面积", 60.25}, {"出租", true}});
        add("20240304", {{"物业名称", db::Value()},
                         {"建成年份", db::Value()},
                         {"建筑面积", 200},
                         {"出租", false},
                         {"具体地址", "a*b[c]'d"}});
        // The last character lies outside the basic plane and takes two UTF-16 units in a QString,
        // so a pattern that puts it in brackets must take both units as one character.
        add("20240305", {{"物业名称", "花园*广场𠀀"}, {"建成年份", 2005}, {"建筑面积", db::Value()}, {"出租", false}});
        // The third moment is a midnight, equal to the bare date 2024-03-16. The moment is stored
        // a second time in a text column, from which listed reads it as written.
        for (const char* moment : {"2024-03-15 09:00:00", "2024-03-15 18:30:00", "2024-03-16 00:00:00"})
            office.addFollowUp({{"跟进时间", moment}, {"跟进人", moment}});
        properties.open();
        followUps.open();
    }

    /// The days of the listed properties, or the times of the listed follow-ups.
    QStringList listed(db::Dataset& list, const QString& filter)
    {
        list.setFilter(db::Filter::fromText(filter));
        // The list is recognised by its address; any dataset other than properties is read as
        // follow-ups.
        const QString column = &list == &properties ? "登记日期" : "跟进人";
        return list.rows().texts(column).replaceInStrings("2024-03-", "");
    }

    // Must stay declared before the datasets: their initialisers use its connection, and members
    // are destroyed in reverse order.
    Office office;
    db::Dataset properties{office.connection(), "select * from [房源信息] order by [房源编号]"};
    db::Dataset followUps{office.connection(), "select * from [房源跟进] order by [编号]"};
};

// The cases share one open dataset, so a filter has to replace the one before it. If they added
// up, the second case would find nothing, since "01" is all that the first leaves.
TEST_F(Filters, CompareInTheTypeOfTheirColumnAndJoinAsInOrdinaryLogic)
{
    // Row 04 has a null name and so is missing even from <>'滨江花园'. A bare date counts as its
    // midnight: >'2024-03-02 10:00:00' leaves out row 02, while <='2024-03-02 00:00:00' takes it
    // in. Precedence shows in the case that ends in "or [物业名称] is null": "and" first gives row 01,
    // and the null name adds 04. Were "or" to bind tighter, 04 would drop out, as it is not
    // rented.
    const Case cases[]{
        // Text, Latin letters without regard to case; a null meets no comparison, and is told from empty text.
        {"[物业名称]='滨江花园'", {"01"}},
        {"[物业名称]='garden COURT'", {"02"}},
        {"[物业名称]<>'滨江花园'", {"02", "03", "05"}},
        {"[物业名称]>'G'", {"01", "02", "05"}},
        {"[物业名称]=''", {"03"}},
        {"[物业名称] is null", {"04"}},
        {"[物业名称]='' or [物业名称] is null", {"03", "04"}},
        {"[具体地址]='a*b[c]''d'", {"04"}},
        // Patterns: "*" at either end, and a character in brackets for itself.
        {"[物业名称] like '*花园*'", {"01", "05"}},
        {"[物业名称] like '花园*'", {"05"}},
        {"[物业名称] like '*COURT'", {"02"}},
        {"[物业名称] like 'garden court'", {"02"}},
        {"[物业名称] like '*[*]*'", {"05"}},
        {"[物业名称] like '*[𠀀]'", {"05"}},
        {"[物业名称] like '*'", {"01", "02", "03", "05"}},
        {"[具体地址] like '*[[]c]''*'", {"04"}},
        {"[登记日期] like '*-05'", {"05"}},
        // Dates, and a date with a time of day, which is later than the day itself.
        {"[登记日期]='2024-03-02'", {"02"}},
        {"[登记日期]>='2024-03-04'", {"04", "05"}},
        {"[登记日期]<'2024-03-02'", {"01"}},
        {"[登记日期]>'2024-03-02 10:00:00'", {"03", "04", "05"}},
        {"[登记日期]<='2024-03-02 00:00:00'", {"01", "02"}},
        // Whole numbers, numbers and yes/no, bare or quoted.
        {"[建成年份]=2010", {"01"}},
        {"[建成年份]>='2010'", {"01", "02"}},
        {"[建成年份]<>2010", {"02", "03", "05"}},
        {"[建成年份] is null", {"04"}},
        {"[建筑面积]<=85.50", {"01", "03"}},
        {"[建筑面积]>-1 and [建筑面积]<60.3", {"03"}},
        {"[出租]<>0", {"01", "03"}},
        {"[出租]=0", {"02", "04", "05"}},
        // "and" binds tighter than "or"; parentheses group; words in any case, blanks of any kind.
        {"[出租]<>0 and [建成年份]>2000 or [物业名称] is null", {"01", "04"}},
        {"[出租]<>0 and ([建成年份]>2000 or [建成年份]<2000)", {"01", "03"}},
        {"[出租]=0 AND ([物业名称] IS NULL OR [物业名称] LIKE '*花园*')", {"04", "05"}},
        {"\t[出租]<>0\nand\n[建成年份]>2000 ", {"01"}},
        {"", {"01", "02", "03", "04", "05"}},
    };
    for (const auto& [filter, expected] : cases) {
        SCOPED_TRACE(filter);
        EXPECT_THAT(listed(properties, filter), ElementsAreArray(expected));
    }

    // To take in a whole last day, the upper bound has to name its last second: <='2024-03-15
    // 23:59:59' keeps 18:30:00, which a bare date, being midnight, would cut off.
    const Case moments[]{
        {"[跟进时间]>='2024-03-15'", {"15 09:00:00", "15 18:30:00", "16 00:00:00"}},
        {"[跟进时间]<='2024-03-15 23:59:59'", {"15 09:00:00", "15 18:30:00"}},
        {"[跟进时间]>'2024-03-15 09:00:00'", {"15 18:30:00", "16 00:00:00"}},
        {"[跟进时间]='2024-03-16'", {"16 00:00:00"}},
        {"[跟进时间] like '2024-03-15*'", {"15 09:00:00", "15 18:30:00"}},
    };
    for (const auto& [filter, expected] : moments) {
        SCOPED_TRACE(filter);
        EXPECT_THAT(listed(followUps, filter), ElementsAreArray(expected));
    }
}

TEST_F(Filters, RefuseWhatIsMalformedOrNoValueOfItsColumnAndLeaveTheListAsItWas)
{
    // The texts are QString because two are put together at run time: one with half of a surrogate
    // pair in brackets, one with 65 nested parentheses. An unquoted word such as yes is an error
    // of form, whereas the quoted '真' is well formed and fails as a value of its column. The bare
    // 2010-1 is taken whole as one value, as its message shows.
    const std::pair<QString, const char*> cases[]{
        {"[物业名称]='滨江花园", "筛选条件有误"},
        {"[物业名称]", "筛选条件有误"},
        {"[物业名称] = = '滨江花园'", "筛选条件有误"},
        {"物业名称='滨江花园'", "筛选条件有误"},
        {"[物业名称]=滨江花园", "筛选条件有误"},
        {"[物业名称] like 'a*b'", "筛选条件有误"},
        {"[物业名称] like '[ab]'", "筛选条件有误"},
        {"[物业名称] like '*['", "筛选条件有误"},
        {"[物业名称] like '[𠀀'", "筛选条件有误"},
        {"[物业名称] like '[" + QString(QChar(0xD840)) + "]*'", "筛选条件有误"},
        {"[建筑面积] like '*5*'", "筛选条件有误"},
        {"([出租]<>0", "筛选条件有误"},
        {"[出租]<>0)", "筛选条件有误"},
        {"[出租]<>0 and", "筛选条件有误"},
        {"[出租]<>0 or or [出租]=0", "筛选条件有误"},
        {"(([出租]=0)) and 出租", "筛选条件有误"},
        {"[出租] is not null", "筛选条件有误"},
        {QString(65, '(') + "[出租]<>0" + QString(65, ')'), "筛选条件有误"},
        {"[无此字段]='1'", "找不到字段“无此字段”"},
        {"[建成年份]>'二〇一〇'", "“二〇一〇”不是有效的建成年份"},
        {"[建成年份]=2010-1", "“2010-1”不是有效的建成年份"},
        {"[建筑面积]='1e3'", "“1e3”不是有效的建筑面积"},
        {"[建筑面积]<'nan'", "不是有效的建筑面积"},
        {"[建筑面积]<'inf'", "不是有效的建筑面积"},
        {"[建筑面积]>'１２'", "不是有效的建筑面积"},
        {"[出租]<>yes", "筛选条件有误"},
        {"[出租]<>'真'", "不是有效的出租"},
        {"[登记日期]>='2024-02-30'", "“2024-02-30”不是有效的登记日期"},
        {"[登记日期]>='2024-3-1'", "不是有效的登记日期"},
        {"[登记日期]>='20240301'", "不是有效的登记日期"},
        {"[登记日期]>='2024-03-01 24:00:00'", "不是有效的登记日期"},
        {"[登记日期]>='2024-03-01 '", "不是有效的登记日期"},
        {"[登记日期]>=0", "不是有效的登记日期"},
    };
    const db::Filter rented = db::isSet("出租");
    properties.setFilter(rented);
    // The second of the two rented rows, so that a jump back to the first would be noticed.
    properties.setCurrentRow(1);
    for (const auto& [filter, reason] : cases) {
        SCOPED_TRACE(filter.toStdString());
        // Reading and applying both happen inside the call. fromText sees only the text, so an
        // unknown column or a value unfit for its column can come to light only in setFilter,
        // which must then leave the list alone.
        EXPECT_THAT(failureOf([&] { properties.setFilter(db::Filter::fromText(filter)); }), HasSubstr(reason));
        EXPECT_EQ(properties.filter().text(), rented.text());
        EXPECT_THAT(properties.rows().texts("登记日期"), ElementsAre("2024-03-01", "2024-03-03"));
        EXPECT_EQ(properties.currentRow(), 1);
    }
    // The kept filter also holds for a fresh read, giving two rows and not five, and the dataset
    // still accepts a good filter after all the refusals.
    properties.reopen();
    EXPECT_EQ(properties.rowCount(), 2);
    properties.setFilter(db::equals("物业名称", "滨江花园"));
    EXPECT_EQ(properties.current()->text("物业名称"), "滨江花园");
}

/// No typed text can change what a filter does: it is the value that the filter compares, whatever it holds.
TEST_F(Filters, TakeEveryTypedTextAsTheValueItIs)
{
    // No two texts are equal, but some contain others, as "''" contains "'". So equals must find
    // exactly one row where contains may find several.
    const QStringList typed{
        "'",
        "''",
        "*",
        "**",
        "[",
        "]",
        "[*]",
        "[[]",
        "%",
        "\"",
        " or ",
        "_",
        "\\",
        "' or [物业名称] like '*",
        "') or ([出租]<>0",
        "*' or '*'='*",
        "[物业名称] is null",
        "滨江*花园",
        "a'b]c[d*e",
    };
    for (int i = 0; i < typed.size(); ++i) {
        // Padded to four digits, i = 0 gives FC202404010001, which keeps the rows in the order of
        // the typed texts.
        const QString number = QString("FC20240401%1").arg(i + 1, 4, 10, QChar('0'));
        // The address wraps the text, so it contains the text without ever being equal to it. The
        // parameter query below relies on that to find one row by name alone.
        office.addProperty(number, {{"物业名称", typed[i]}, {"具体地址", "路" + typed[i] + "号"}});
    }
    properties.reopen();
    const auto listedBy = [this](const db::Filter& filter) {
        properties.setFilter(filter);
        return properties.rows().texts("物业名称");
    };
    // Works out the expected names by testing records with Qt's string functions, independently of
    // the filter language.
    const auto holding = [this](const std::function<bool(const db::Record&)>& test) {
        QStringList names;
        for (const db::Record& record : db::Rows(properties.columns())) {
            // A null name meets no comparison in a filter, so it must not be expected here.
            // Property 04 has "*" in its address and would otherwise count as differing from the
            // name "*".
            if (!record.isNull("物业名称") && test(record))
                names << record.text("物业名称");
        }
        return names;
    };
    for (const QString& text : typed) {
        SCOPED_TRACE(text.toStdString());
        const auto holds = [&](const db::Record& record, const QString& column, const QString& part) {
            return record.text(column).contains(part, Qt::CaseInsensitive);
        };
        EXPECT_THAT(listedBy(db::equals("物业名称", text)), ElementsAre(text));
        EXPECT_THAT(listedBy(db::contains("物业名称", text)),
                    ElementsAreArray(holding([&](const db::Record& row) { return holds(row, "物业名称", text); })));
        // Comparing with case is enough: the one typed text that begins with a Latin letter,
        // a'b]c[d*e, begins no other name.
        EXPECT_THAT(listedBy(db::startsWith("物业名称", text)), ElementsAreArray(holding([&](const db::Record& row) {
                        return row.text("物业名称").startsWith(text);
                    })));
        // The text's own row has it in the address but is dropped by differs, so only the rows of
        // other texts that contain it remain.
        EXPECT_THAT(listedBy(db::differs("物业名称", text) & db::contains("具体地址", text)),
                    ElementsAreArray(holding([&](const db::Record& row) {
                        return row.text("物业名称") != text && holds(row, "具体地址", text);
                    })));
        // The quick search drops blanks around its text, so " or " is looked for as "or". A text
        // of blanks alone would give an empty filter, which lists everything.
        if (const QString wanted = text.trimmed(); !wanted.isEmpty()) {
            EXPECT_THAT(listedBy(db::QuickSearchFilter({"房源编号", "物业名称"}, ' ' + text + '\t')),
                        ElementsAreArray(holding([&](const db::Record& row) {
                            return holds(row, "房源编号", wanted) || holds(row, "物业名称", wanted);
                        })));
        }

        // The same text as the value of a statement's parameter.
        const db::Rows rows = office.connection().query(
            "select [物业名称] from [房源信息] where [物业名称]=:name or [具体地址]=:name", {{"name", text}});
        EXPECT_THAT(rows.texts("物业名称"), ElementsAre(text));
    }
    // Five rows from the fixture and one for each typed text: none of the texts, run as a filter
    // or a parameter, added or removed a row.
    EXPECT_EQ(office.count("房源信息"), 5 + typed.size());
}

TEST_F(Filters, AreBuiltWithEachValueEscapedAndEachJoinGrouped)
{
    const db::Filter quote = db::equals("物业名称", "O'Neil");
    const db::Filter pattern = db::contains("具体地址", "5*[B]");
    const db::Filter either = quote | db::atLeast("登记日期", QDate(2024, 3, 4));
    EXPECT_EQ(quote.text(), "[物业名称]='O''Neil'");
    // "*" and "[" are each put in brackets to stand for themselves, while "]" needs none: 5*[B]
    // becomes 5[*][[]B], with a "*" at either end.
    EXPECT_EQ(pattern.text(), "[具体地址] like '*5[*][[]B]*'");
    EXPECT_EQ((either & db::isSet("出租")).text(), "([物业名称]='O''Neil' or [登记日期]>='2024-03-04') and [出租]<>0");
    // An empty filter is neutral in both joins. Under "or" it does not widen the result to all
    // rows, and it leaves no parentheses behind.
    EXPECT_EQ(((db::Filter() & pattern) | db::Filter()).text(), pattern.text());
    EXPECT_EQ(db::hasNoText("物业名称").text(), "[物业名称]='' or [物业名称] is null");
    EXPECT_TRUE(db::QuickSearchFilter({"物业名称"}, " \t\n").isEmpty());

    // The "or" inside the quotes is part of the value, so no parentheses are added.
    EXPECT_EQ((db::Filter::fromText("[物业名称]='a or b'") & db::isSet("出租")).text(),
              "[物业名称]='a or b' and [出租]<>0");
    // Here "or" is a real join, even with no blank before the bracket, and gets grouped; the text
    // itself is kept as typed.
    EXPECT_EQ((db::isSet("出租") & db::Filter::fromText("[出租]=0 OR[物业名称] is null")).text(),
              "[出租]<>0 and ([出租]=0 OR[物业名称] is null)");
    EXPECT_THAT(listed(properties, (db::hasNoText("物业名称") & db::isSet("出租")).text()), ElementsAre("03"));
    // This order depends on the grouping: without it, the null name of row 04 would satisfy the
    // "or" by itself, though 04 is not rented.
    EXPECT_THAT(listed(properties, (db::isSet("出租") & db::hasNoText("物业名称")).text()), ElementsAre("03"));
}

} // namespace velmora::test
