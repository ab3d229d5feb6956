/*
 * Fills a copy of the shipped data file with an invented office of a chosen size: staff,
 * properties, customers, follow-ups, calls, contracts and reminders. makeOffice prepares the
 * folders and the file and hands the open connection to fillOffice, which runs one Generator
 * inside a single transaction. The Generator draws its choices from one seeded Dice and keeps the
 * staff, properties and customers in memory, since later steps refer back to them; its steps
 * therefore depend on their order. Options given as text become an OfficeSize in readOfficeSize,
 * from the same table of counts that officeSizeOptions prints.
 */
#include "bench/office.h"

#include "db/dates.h"
#include "deals/money.h"
#include "os/error.h"
#include "os/settings.h"
#include "property/reminder.h"
#include "property/roomlayout.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <random>

namespace velmora::bench {

namespace {

// What an office in a Chinese town of middling size writes down.
const QStringList surnames{"王", "李", "张", "刘", "陈", "杨", "黄", "赵", "吴", "周", "徐", "孙", "马", "朱", "胡",
                           "郭", "何", "高", "林", "罗", "郑", "梁", "谢", "宋", "唐", "许", "韩", "冯", "邓", "曹",
                           "彭", "曾", "肖", "田", "董", "袁", "潘", "于", "蒋", "蔡", "余", "杜", "叶", "程", "苏"};
const QStringList givenNames{
    "伟",   "芳",   "娜",   "敏",   "静",   "丽",   "强",   "磊",   "军",   "洋",   "勇",   "艳",   "杰",   "娟",
    "涛",   "明",   "超",   "秀英", "霞",   "平",   "刚",   "桂英", "建国", "建华", "志强", "海燕", "晓东", "文博",
    "子涵", "雨欣", "浩然", "国庆", "丽华", "红梅", "春生", "玉兰", "德明", "淑珍", "宇航", "欣怡", "思远", "佳琪",
    "俊杰", "美玲", "永刚", "晓燕", "立新", "振华", "婷婷", "雪梅", "志明", "秀兰", "海峰", "文静", "一鸣", "梓轩"};
const QStringList estates{"滨江花园",   "金色家园", "阳光新城", "翠湖苑",   "锦绣华庭",   "御景湾",    "春晓苑",
                          "和平里小区", "幸福家园", "世纪花园", "紫荆苑",   "枫林湾",     "书香门第",  "星河湾",
                          "桂花城",     "香樟园",   "东湖名苑", "丽都花园", "学府雅居",   "江南名邸",  "碧水云天",
                          "南山公寓",   "新华小区", "电力宿舍", "城市之光", "晨光嘉园",   "水岸春天",  "银杏苑",
                          "龙湾国际",   "望江大厦", "财富中心", "商贸广场", "工业园厂房", "建设路商铺"};
const QStringList streets{"沿江路", "解放路", "人民路", "中山路", "建设路", "文化路", "新华路", "长江路",
                          "黄河路", "青年路", "和平路", "胜利路", "滨河路", "学府路", "科技路", "世纪大道",
                          "南环路", "北环路", "东风路", "朝阳路", "公园路", "府前街", "百花巷", "工业大道"};
const QStringList basicFacilities{"燃气", "暖气", "有线", "宽带"};
const QStringList rentNotes{"押一付三", "押二付一", "半年起租", "拎包入住", "可短租", "家电齐全", ""};
const QStringList saleNotes{"满五唯一", "税费各付", "净价", "可按揭", "急售", "满二", ""};
// A line break inside a note is intended, so that windows and measurements also meet text of more
// than one line.
const QStringList propertyNotes{
    "南北通透，采光充足。\n小区环境优美，物业管理到位。",
    "近地铁站，步行五分钟。\n周边超市、菜场、医院齐全。",
    "学区房，对口重点小学。\n房东诚心出让，看房方便。",
    "视野开阔，江景一览无余。\n精装修，家具家电可留。",
    "楼层好，不临街，安静。\n车位充足。",
    "户型方正，得房率高。\n交通便利，多路公交直达。",
};
const QStringList premisesNotes{"临街旺铺，人流量大。\n适合餐饮、零售。", "独立产权，可办公可注册公司。",
                                "层高六米，带货梯。\n交通便利，适合仓储。"};
const QStringList ownerRemarks{"晚上联系",   "周末可看房", "钥匙在店里",       "业主在外地，电话联系",
                               "需提前预约", "价格可谈",   "不接受中介费议价", ""};
const QStringList customerNotes{
    "首次置业，预算有限。\n希望离单位近一些。",
    "二胎家庭，需要大三房。\n看重学区。",
    "公司外派人员，长租。\n要求家具齐全。",
    "投资客，关注地段和升值空间。",
    "新婚夫妇，婚房。\n喜欢新小区。",
    "老人养老，要求低楼层或有电梯。",
    "开店用，需临街商铺。",
    "",
};
const QStringList customerRemarks{"下班后联系", "只在周末看房", "已看过三套", "朋友介绍来的", "对价格敏感", ""};
const QStringList followUpTexts{
    "电话联系业主，确认房子仍在出售。",
    "带客户看房，客户较满意，考虑中。",
    "业主同意价格再降两万。",
    "客户嫌楼层太高，继续推荐其它房源。",
    "约定本周六上午看房。",
    "发送房源照片和户型图给客户。",
    "业主出差，下周再联系。",
    "客户已看房两次，准备谈价。",
    "房子已重新打扫，可随时看房。",
    "回访客户，暂无购房计划。",
    "客户预算提高到一百二十万。",
    "与业主面谈，签订独家委托。",
};
const QStringList callTexts{"询问滨江花园三室的租金",
                            "想挂牌出售自己的房子",
                            "问有没有学区房",
                            "咨询贷款和税费",
                            "要求回电，约看房时间",
                            "打错电话",
                            "推销广告",
                            "询问商铺出租"};
// The order counts: addCalls draws a name only for callers of the first two kinds.
const QStringList callerKinds{"房源业主", "租购客户", "陌生来电", "其它来电"};
// addStaff writes all of these as departments but places employees only in the first three.
const QStringList departments{"销售一部", "销售二部", "租赁部", "市场部", "行政部", "财务部"};
const QStringList educations{"本科", "专科", "高中", "研士研究生", "初中"};
const QStringList hometowns{"浙江杭州", "江苏南京", "安徽合肥", "江西南昌", "湖南长沙",
                            "湖北武汉", "河南郑州", "山东济南", "福建福州", "四川成都"};
const QStringList reminderTexts{"给业主续签委托", "提醒客户交定金",         "合同到期，联系租客续租",
                                "带客户复看",     "催业主提供房产证复印件", "月底前整理成交资料"};

/// A source of choices that gives the same sequence for the same seed on every machine.
class Dice {
public:
    explicit Dice(quint64 seed)
        : m_engine(seed)
    {
    }

    /// From 0 up to but excluding `count`.
    int below(int count) { return int(m_engine() % quint64(count)); }
    // Both ends are included: between(8, 19) is 8 + below(12). The highest may not lie under the
    // lowest, because below() needs a count of at least one.
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    // below(100) gives 0 to 99, so 0 per cent never happens and 100 per cent always does;
    // chance(3) holds for 0, 1 and 2.
    bool chance(int percent) { return below(100) < percent; }
    // Returns a reference into the list, so what is picked from a temporary list must be used or
    // copied within the same statement. The list may not be empty, because below(0) would divide
    // by zero.
    const QString& pick(const QStringList& list) { return list[below(int(list.size()))]; }

    /// Each item with that chance, in the order of the list, each followed by ";".
    QString some(const QStringList& list, int percent)
    {
        // Each item takes one draw whether it is chosen or not, so the number of draws depends
        // only on the length of the list. If just the first and last of basicFacilities are
        // chosen, the text is "燃气;宽带;".
        QString chosen;
        for (const QString& item : list) {
            if (chance(percent))
                chosen += item + ';';
        }
        return chosen;
    }

    // Stays text throughout, so that leading zeros are kept and the length is exactly the count.
    QString digits(int count)
    {
        QString text;
        for (int position = 0; position < count; ++position)
            text += QChar(u'0' + below(10));
        return text;
    }

    QString name() { return pick(surnames) + pick(givenNames); }
    // Eleven digits: a 1, one of the four second digits, and nine more.
    QString mobile() { return QString("1%1%2").arg(pick({"3", "5", "8", "7"}), digits(9)); }
    // Eight digits, of which the first is 2 to 8, so the number never starts with 0 or 1.
    QString telephone() { return QString::number(between(2, 8)) + digits(7); }

private:
    // The C++ standard fixes the output of this engine for a given seed but leaves the algorithms
    // of its distributions to each library. That is why below() takes a plain remainder instead of
    // using std::uniform_int_distribution.
    std::mt19937_64 m_engine;
};

/// A prepared insert of the given columns of a table, whose values come in the same order.
class Inserter {
public:
    Inserter(db::Connection& connection, const QString& table, const QStringList& columns)
    {
        // The parameters are named by position, not by column, because the column names are
        // Chinese and some contain brackets. Two columns a and b of a table t give "insert into
        // [t] ([a],[b]) values(:p0,:p1)". The names are kept without the colon, which is how
        // bind() is given them.
        QStringList markers;
        for (int position = 0; position < columns.size(); ++position) {
            m_parameters << QString("p%1").arg(position);
            markers << ':' + m_parameters.last();
        }
        m_statement.emplace(connection.prepare("insert into [" + table + "] ([" + columns.join("],[") + "]) values("
                                               + markers.join(',') + ")"));
    }

    // The cells are matched to the columns by position alone, so a call must list exactly as many
    // as the constructor was given, in that order. More cells than columns would read past the end
    // of the parameter names.
    void add(const QList<db::Value>& cells)
    {
        db::Values values;
        for (int position = 0; position < cells.size(); ++position)
            values.emplace(m_parameters[position], cells[position]);
        m_statement->bind(values);
        m_statement->run();
    }

private:
    QStringList m_parameters;
    // Optional because the statement can be prepared only after the constructor's body has built
    // the markers; from then on it is always set. Each add() binds and runs it again, which saves
    // parsing the insert for every row.
    std::optional<db::Statement> m_statement;
};

/// The columns of a table in their order, less those named.
QStringList columnsOf(db::Connection& connection, const QString& table, const QStringList& left = {})
{
    // The condition is false for every row, so the query costs nothing on a full table and still
    // describes its columns. As the order comes from the data file, a column added or moved there
    // calls for the same change in the cells of each add() on that table.
    const db::Rows none = connection.query("select * from [" + table + "] where 0");
    QStringList names;
    for (const db::Column& column : none.columns()) {
        if (!left.contains(column.name()))
            names << column.name();
    }
    return names;
}

QStringList lookupList(db::Connection& connection, const QString& table)
{
    // An empty list is refused here because the generator takes first(), last() or a random entry
    // of these lists, none of which an empty one has.
    QStringList names = connection.query("select [名称] from [" + table + ']').texts("名称");
    if (names.isEmpty())
        throw Error("查找表“" + table + "”是空的。");
    return names;
}

/// Serial numbers of the day, as the program gives them: prefix, yyyymmdd, four digits.
class Numbering {
public:
    explicit Numbering(QString prefix)
        : m_prefix(std::move(prefix))
    {
    }

    QString next(QDate day)
    {
        // The map starts a day that it has not seen at zero, so the first number of a day ends in
        // 0001. The third "FC" number of 5 March 2024 is FC202403050003.
        const int serial = ++m_used[day.toJulianDay()];
        // A fifth digit would break the fixed width, so a day that is too full ends the run with
        // an error. A large office therefore needs enough days: 100000 properties cannot fit in
        // fewer than 11, and random days fill unevenly.
        if (serial > 9999)
            throw Error("一天最多登记9999条记录：" + db::dateText(day));
        return m_prefix + day.toString(u"yyyyMMdd") + QString::number(serial).rightJustified(4, '0');
    }

private:
    QString m_prefix;
    std::map<qint64, int> m_used;
};

// What later steps need to know of a property or a customer without asking the database. Both
// lists of these are in order of registration, and other structures refer to an entry by its
// index.
struct Subject {
    QString number;
    QDate registered;
    bool rent = false;
    bool sale = false;
    QString consultant;
};

struct Employee {
    QString name;
    QString telephone;
};

// The subject is an index into the list given to addFollowUps, which keeps hundreds of thousands
// of these small while they are sorted.
struct FollowUp {
    QDateTime moment;
    int subject = 0;
};

// Tests only for rent first, so a record offered for neither would read as a sale. offer() never
// produces such a record.
QString kindText(bool rent, bool sale, const QString& rentText, const QString& saleText, const QString& both)
{
    if (!rent)
        return saleText;
    return sale ? both : rentText;
}

// Writes the whole office through run(), once for each object. All steps share m_dice, so one more
// draw anywhere changes everything that is drawn after it, even with the same seed.
class Generator {
public:
    Generator(db::Connection& connection, const OfficeSize& size)
        : m_connection(connection)
        , m_size(size)
        , m_dice(size.seed)
        , m_first(size.until.addDays(1 - std::max(size.days, 1)))
    {
        // Read once, before any row is written, so an empty lookup table stops the run at the
        // start and no later step has to query them. A table used through list() must be named
        // here.
        for (const char* table : {"房屋来源", "房源状态", "物业用途", "物业类别", "装修程度", "所处区域", "房屋类型",
                                  "配套设施", "客户状态", "跟进方式", "付款方式", "分成说明"})
            m_lists[table] = lookupList(connection, table);
    }

    // The order is needed: properties and customers take a consultant from the staff, follow-ups
    // pick from the finished lists of properties and customers, and contracts read both back from
    // the database and change their status.
    void run()
    {
        addCompany();
        addStaff();
        addProperties();
        addCustomers();
        addFollowUps(m_properties, m_size.propertyFollowUps, true);
        addFollowUps(m_customers, m_size.customerFollowUps, false);
        addCalls();
        addContracts();
        addReminders();
    }

private:
    // Throws std::out_of_range for a table that the constructor did not load.
    const QStringList& list(const char* table) const { return m_lists.at(table); }

    /// Days of registration, oldest first, so that the rows stand in the order in which they were added.
    QList<QDate> days(int count)
    {
        QList<qint64> numbers;
        numbers.reserve(count);
        // The distance between the first and the last day is one less than the number of days, so
        // 1 is added to let the last day be drawn too. Several rows may fall on one day; Numbering
        // tells them apart.
        for (int row = 0; row < count; ++row)
            numbers << m_first.toJulianDay() + m_dice.below(int(m_first.daysTo(m_size.until)) + 1);
        std::ranges::sort(numbers);
        QList<QDate> dates;
        dates.reserve(count);
        for (const qint64 number : numbers)
            dates << QDate::fromJulianDay(number);
        return dates;
    }

    // A time within working hours, from 08:00:00 to 19:59:59.
    QDateTime during(QDate day) { return {day, QTime(m_dice.between(8, 19), m_dice.below(60), m_dice.below(60))}; }

    // There is always someone to pick, since addStaff makes at least one employee. The reference
    // stays good because the staff list does not grow after that step.
    const Employee& anyone() { return m_staff[m_dice.below(int(m_staff.size()))]; }

    void addCompany()
    {
        // An update without a condition: it relies on the shipped data file having its row in this
        // table already, and adds none.
        m_connection.execute(
            "update [用户信息] set [公司名称]=:mc,[公司电话]=:dh,[电子邮箱]=:yx,[公司网址]=:wz,[公司地址]=:dz",
            {{"mc", "澄川房产经纪有限公司"},
             {"dh", "0571-86001234"},
             {"yx", "service@chengchuan-fc.cn"},
             {"wz", "www.chengchuan-fc.cn"},
             {"dz", "城中区解放路128号一楼"}});
    }

    void addStaff()
    {
        Inserter departmentRows(m_connection, "部门信息", columnsOf(m_connection, "部门信息"));
        // Numbers the departments 01, 02 and so on, in the order of the list.
        for (int position = 0; position < departments.size(); ++position)
            departmentRows.add({QString("%1").arg(position + 1, 2, 10, QChar('0')), departments[position]});

        Inserter staffRows(m_connection, "员工信息", columnsOf(m_connection, "员工信息"));
        QSet<QString> names;
        // At least one employee is made even if none is asked for, because every property and
        // customer needs a consultant.
        for (int position = 0; position < std::max(m_size.employees, 1); ++position) {
            QString name = m_dice.name();
            // Names must be unique because employeeNamed finds an employee by name alone. The 45
            // surnames and 56 given names make 2520 different names, which is the most employees
            // that this loop can serve.
            while (names.contains(name))
                name = m_dice.name();
            names << name;
            const Employee employee{name, m_dice.mobile()};
            m_staff << employee;
            // The day stops at 28 so that it exists in every month, February included.
            const QDate born = QDate(m_dice.between(1970, 2000), m_dice.between(1, 12), m_dice.between(1, 28));
            const QString hometown = m_dice.pick(hometowns);
            // The first three employees fill the first three departments, one each, so none of
            // these stays empty in an office of three or more; the others are spread over the same
            // three at random. The identity number has 18 digits: 330, three random ones, the
            // eight of the birth date just drawn, and four more.
            staffRows.add({
                QString("YG%1").arg(position + 1, 3, 10, QChar('0')),
                employee.name,
                m_dice.chance(55) ? "男" : "女",
                employee.telephone,
                departments[position < 3 ? position : m_dice.below(3)],
                m_first.addDays(-m_dice.between(0, 2000)),
                hometown,
                m_dice.pick(educations),
                m_dice.chance(60) ? "已婚" : "未婚",
                born,
                "330" + m_dice.digits(3) + born.toString(u"yyyyMMdd") + m_dice.digits(4),
                m_dice.pick(streets) + QString::number(m_dice.between(1, 300)) + "号",
                "",
            });
        }
    }

    // The room count is kept beside the layout text because the property's row stores both, and
    // they must agree.
    struct Building {
        QString layout;
        int rooms;
        double area;
        QString kind;
        int floors;
        int floor;
    };

    /// A home has rooms; shops, offices and the like mostly have none.
    Building buildingOf(bool home)
    {
        // The layout of a home follows its rooms: the third count is at most one less than the
        // rooms, held between 1 and 3. One or two rooms give 1, three give 1 or 2, five give 1 to
        // 3.
        const int rooms = home ? m_dice.between(1, 5) : 0;
        const RoomCounts counts{QString::number(rooms), QString::number(home ? m_dice.between(1, 2) : 0),
                                QString::number(home ? m_dice.between(1, std::clamp(rooms - 1, 1, 3)) : 1),
                                QString::number(home ? m_dice.between(0, 2) : 0)};
        // The area of a home grows with its rooms and varies from 80 to 140 per cent: three rooms
        // make 28 + 72 = 100, so 80 to 140 square metres. Other premises have no rooms to go by
        // and get 30 to 400.
        const double metres = home ? (28.0 + rooms * 24.0) * m_dice.between(80, 140) / 100.0 : m_dice.between(30, 400);
        const QString kind = m_dice.pick(list("房屋类型"));
        // Kinds that are not in this map count as high buildings of 18 to 33 floors, so a new
        // entry in the lookup table works without a change here.
        static const std::map<QString, std::pair<int, int>> floorsOfKind{
            {"平房", {1, 1}}, {"别墅", {3, 3}}, {"多层", {5, 7}}, {"小高层", {9, 18}}};
        const auto [fewest, most] = floorsOfKind.contains(kind) ? floorsOfKind.at(kind) : std::pair{18, 33};
        const int floors = m_dice.between(fewest, most);
        // The draw of 0 to 9 adds tenths before rounding, so areas are not all whole numbers: 100
        // metres and a draw of 7 give 1007 / 10 = 100.7. The floor is drawn from the floors of
        // this building and so never lies above its top.
        return {joinRoomLayout(counts),   rooms, std::round(metres * 10 + m_dice.below(10)) / 10.0, kind, floors,
                m_dice.between(1, floors)};
    }

    /// For rent only, for sale only, or both, as often as the percentages say.
    std::pair<bool, bool> offer(int rentOnly, int both)
    {
        // One draw decides both answers, so at least one is always true. With offer(55, 10), 0 to
        // 54 is rent only, 55 to 64 is both, and 65 to 99 is sale only.
        const int chance = m_dice.below(100);
        return {chance < rentOnly + both, chance >= rentOnly};
    }

    void addProperties()
    {
        Inserter rows(m_connection, "房源信息", columnsOf(m_connection, "房源信息"));
        Numbering numbers("FC");
        for (const QDate day : days(m_size.properties)) {
            // The first entry of the list gets more than 80 per cent, as the remaining draws can
            // hit it too. It is also what the next line takes for a home, so its place in the
            // lookup table matters.
            const QString use = m_dice.chance(80) ? list("物业用途").first() : m_dice.pick(list("物业用途"));
            const bool home = use == list("物业用途").first() || use == "商住";
            const Building building = buildingOf(home);
            const auto [rent, sale] = offer(55, 10);
            const int perMetre = m_dice.between(18, 60);
            const Subject property{numbers.next(day), day, rent, sale, anyone().name};
            // Below 92 the property has the first status of the list, otherwise the last; those
            // between are not used. addContracts later overwrites the status of the properties
            // that it deals.
            const int status = m_dice.below(100);
            // Rent goes up to the next hundred: 100.7 metres at 30 each are 3021, stored as 3100.
            // A sale price is in units of ten thousand with one decimal: 100.7 times 12 is 1208.4,
            // rounded to 1208 and stored as 120.8. The last cells repeat the floors, rooms, month
            // and kind of deal as separate values, and must come from the same variables as the
            // texts before them.
            rows.add({
                property.number,
                day,
                m_dice.pick(list("房屋来源")),
                status < 92 ? list("房源状态").first() : list("房源状态").last(),
                property.consultant,
                m_dice.pick(estates),
                use,
                m_dice.pick(list("物业类别")),
                m_dice.pick(list("装修程度")),
                m_dice.pick(streets) + QString::number(m_dice.between(1, 400)) + "号",
                m_dice.pick(list("所处区域")),
                m_dice.between(1985, std::max(1986, m_size.until.year() - 1)),
                building.layout,
                building.kind,
                building.area,
                QString("%1/%2").arg(building.floor).arg(building.floors),
                m_dice.some(basicFacilities, 60),
                m_dice.some(list("配套设施"), 35),
                rent,
                rent ? double(int(building.area * perMetre / 100) * 100 + 100) : 0.0,
                rent ? m_dice.pick(rentNotes) : "",
                sale,
                sale ? std::round(building.area * m_dice.between(8, 40)) / 10.0 : 0.0,
                sale ? m_dice.pick(saleNotes) : "",
                m_dice.pick(home ? propertyNotes : premisesNotes),
                m_dice.name(),
                m_dice.chance(40) ? m_dice.telephone() : "",
                m_dice.mobile(),
                QString("%1栋%2单元%3%4")
                    .arg(m_dice.between(1, 30))
                    .arg(m_dice.between(1, 4))
                    .arg(building.floor)
                    .arg(m_dice.between(1, 4), 2, 10, QChar('0')),
                m_dice.pick(ownerRemarks),
                "",
                "",
                "",
                "",
                "",
                building.floors,
                building.floor,
                building.rooms,
                db::monthText(day),
                kindText(rent, sale, "出租", "出售", "租售"),
            });
            // Appended in the order of days(), so the list is sorted by registration. The choice
            // of newer records in addFollowUps relies on it.
            m_properties << property;
        }
    }

    void addCustomers()
    {
        Inserter rows(m_connection, "客户信息", columnsOf(m_connection, "客户信息"));
        Numbering numbers("KH");
        const QString open = "不限";
        // Writes a wish as text, such as "70-110" for an area.
        const auto range = [](const auto& lowest, const auto& highest) {
            return db::numberText(double(lowest)) + '-' + db::numberText(double(highest));
        };
        for (const QDate day : days(m_size.customers)) {
            const auto [rent, sale] = offer(60, 8);
            // Each upper limit is built by adding to its lower one, so a range cannot be reversed.
            // Two rooms give an area from 60, 70 or 80, and an upper limit 20 to 80 above that.
            const int rooms1 = m_dice.between(1, 3);
            const int rooms2 = rooms1 + m_dice.between(0, 2);
            const int area1 = rooms1 * 30 + m_dice.between(0, 2) * 10;
            const int area2 = area1 + m_dice.between(2, 8) * 10;
            const int year1 = m_dice.pick({"1990", "2000", "2005", "2010"}).toInt();
            const int year2 = m_size.until.year();
            const int rent1 = m_dice.between(5, 30) * 100;
            const int rent2 = rent1 + m_dice.between(5, 30) * 100;
            const int price1 = m_dice.between(3, 20) * 10;
            const int price2 = price1 + m_dice.between(2, 10) * 10;
            const Subject customer{numbers.next(day), day, rent, sale, anyone().name};
            // Below 85 is the first status, 85 to 92 the second and the rest the last, so the
            // lookup table needs at least two entries.
            const int status = m_dice.below(100);
            // Makes a wish for an entry of the table with the given chance, otherwise leaves the
            // customer open to anything.
            const auto wanted = [&](const char* table, int percent) {
                return m_dice.chance(percent) ? m_dice.pick(list(table)) : open;
            };
            // Each range is stored twice, as text here and as two numbers near the end of the row,
            // from the same variables so that they agree. The limits for rent and price are filled
            // in for every customer; whether he rents or buys is told by the two flags.
            rows.add({
                customer.number,
                day,
                m_dice.pick(list("房屋来源")),
                status < 85   ? list("客户状态").first()
                : status < 93 ? list("客户状态")[1]
                              : list("客户状态").last(),
                customer.consultant,
                m_dice.chance(25) ? m_dice.pick(estates) : "",
                m_dice.chance(85) ? list("物业用途").first() : open,
                wanted("物业类别", 20),
                wanted("装修程度", 40),
                m_dice.chance(15) ? m_dice.pick(streets) + "附近" : "",
                wanted("所处区域", 60),
                wanted("房屋类型", 30),
                range(rooms1, rooms2),
                range(area1, area2),
                range(year1, year2),
                m_dice.some(basicFacilities, 30),
                m_dice.some(list("配套设施"), 15),
                rent,
                range(rent1, rent2),
                rent ? m_dice.pick(rentNotes) : "",
                sale,
                range(price1, price2),
                sale ? m_dice.pick(saleNotes) : "",
                m_dice.pick(customerNotes),
                m_dice.name(),
                m_dice.chance(30) ? m_dice.telephone() : "",
                m_dice.mobile(),
                m_dice.pick(streets) + QString::number(m_dice.between(1, 300)) + "号",
                m_dice.pick(customerRemarks),
                double(rent1),
                double(rent2),
                double(price1),
                double(price2),
                year1,
                year2,
                rooms1,
                rooms2,
                double(area1),
                double(area2),
                db::monthText(day),
                kindText(rent, sale, "求租", "求购", "租购"),
            });
            // customerOf searches this list by halves, so it must stay sorted by registration, as
            // days() delivers it.
            m_customers << customer;
        }
    }

    /// Follow-ups of properties or of customers, oldest first, each after its subject was registered.
    void addFollowUps(const QList<Subject>& subjects, int count, bool ofProperties)
    {
        // Without subjects there is nothing to follow up, and below(0) would divide by zero.
        if (subjects.isEmpty())
            return;
        QList<FollowUp> followUps;
        followUps.reserve(count);
        for (int row = 0; row < count; ++row) {
            // The newer half of the records gets most of the attention.
            const int newest = int(subjects.size()) - 1;
            // Counts back from the newest over half the list, rounded up: of five subjects this
            // takes the indexes 4, 3 or 2, and of a single one always 0. The other 30 per cent go
            // to any subject, so the newer half gets about 85 per cent in all.
            const int subject = m_dice.chance(70) ? newest - m_dice.below(int(subjects.size() + 1) / 2)
                                                  : m_dice.below(int(subjects.size()));
            // A subject registered on the last day has just that day to choose from, as below(1)
            // is 0.
            const QDate day = subjects[subject].registered.addDays(
                m_dice.below(int(subjects[subject].registered.daysTo(m_size.until)) + 1));
            followUps << FollowUp{during(day), subject};
        }
        std::ranges::sort(followUps, {}, &FollowUp::moment);

        // The number column is left out of the insert, so the database supplies it.
        Inserter rows(m_connection, "房源跟进", columnsOf(m_connection, "房源跟进", {"编号"}));
        for (const FollowUp& followUp : followUps) {
            const Subject& subject = subjects[followUp.subject];
            // Mostly the subject's own consultant, otherwise anyone, who may turn out to be the
            // same person.
            const Employee& who = m_dice.chance(70) ? employeeNamed(subject.consultant) : anyone();
            const bool remind = m_dice.chance(3);
            // A reminder falls due 1 to 14 days after the follow-up and so may lie beyond the last
            // day of the office. Without a reminder the date cells are still filled, with the day
            // of the follow-up, and only the flag tells the two apart.
            const QDate day = remind ? followUp.moment.date().addDays(m_dice.between(1, 14)) : followUp.moment.date();
            // The subject's number goes into either the property's column or the customer's, never
            // both.
            rows.add({
                ofProperties ? subject.number : "",
                ofProperties ? "" : subject.number,
                followUp.moment,
                who.name,
                m_dice.chance(50) ? list("跟进方式").first() : m_dice.pick(list("跟进方式")),
                m_dice.pick(followUpTexts),
                who.telephone,
                reminderTypeNames.first(),
                ReminderDateText({ReminderType::Once, day}, day),
                db::timeText(QTime(m_dice.between(8, 18), 0)),
                remind,
                subject.rent,
                subject.sale,
            });
        }
    }

    const Employee& employeeNamed(const QString& name) const
    {
        // Dereferenced without a test, so the name must belong to the staff. It does, because each
        // consultant was taken from anyone(). The search goes through the whole list, which is
        // short beside the other tables.
        return *std::ranges::find(m_staff, name, &Employee::name);
    }

    void addCalls()
    {
        // The moments are drawn and sorted before any row is written, so that the calls are stored
        // in the order in which they came in.
        QList<QDateTime> moments;
        for (int row = 0; row < m_size.calls; ++row)
            moments << during(m_first.addDays(m_dice.below(int(m_first.daysTo(m_size.until)) + 1)));
        std::ranges::sort(moments);
        Inserter rows(m_connection, "来电信息", columnsOf(m_connection, "来电信息", {"编号"}));
        for (const QDateTime& moment : moments) {
            const int kind = m_dice.below(int(callerKinds.size()));
            rows.add({callerKinds[kind], kind < 2 ? m_dice.name() : "",
                      m_dice.chance(80) ? m_dice.mobile() : m_dice.telephone(), m_dice.pick(callTexts), moment,
                      "超级用户"});
        }
    }

    struct Signing {
        QDateTime moment;
        int property;
    };

    /// Distinct properties, each signed on a day after its registration, oldest first.
    QList<Signing> signings()
    {
        // Each property can be signed only once, so there are never more contracts than
        // properties. With no properties the count is 0 and the loop below draws nothing.
        const int count = std::min(m_size.contracts, int(m_properties.size()));
        QSet<int> taken;
        QList<Signing> signings;
        while (signings.size() < count) {
            const int property = m_dice.below(int(m_properties.size()));
            // Draws again for a property already taken. This always ends, as the count is no
            // larger than the number of properties, but takes more draws the closer the two are.
            if (taken.contains(property))
                continue;
            taken << property;
            const QDate registered = m_properties[property].registered;
            signings << Signing{during(registered.addDays(m_dice.below(int(registered.daysTo(m_size.until)) + 1))),
                                property};
        }
        std::ranges::sort(signings, {}, &Signing::moment);
        return signings;
    }

    struct Party {
        QString kind;
        QString number;
        QString name;
        QString mobile;
    };

    /// Mostly a registered customer, registered by then, who wanted this kind of deal if one can be found; marked as
    /// signed, as the contract's save marks him. Otherwise a new customer, whose number is the contract's.
    Party customerOf(QDate day, bool sale, const QString& contract)
    {
        // Needs the customers sorted by registration. It finds the first one registered after the
        // day, so its position is the number of those who can sign: with registrations on the 1st,
        // 3rd, 3rd and 5th, a contract on the 3rd has three candidates.
        const auto registeredBy = std::ranges::upper_bound(m_customers, day, {}, &Subject::registered);
        const int candidates = int(registeredBy - m_customers.begin());
        if (candidates == 0 || !m_dice.chance(70))
            return {"新客户", contract, m_dice.name(), m_dice.mobile()};
        const Subject* customer = &m_customers[m_dice.below(candidates)];
        // Up to five more draws look for a customer who wants this kind of deal. After that the
        // last one drawn is taken whatever he wants, so the search stays short even if no
        // candidate fits.
        for (int attempt = 0; attempt < 5 && !(sale ? customer->sale : customer->rent); ++attempt)
            customer = &m_customers[m_dice.below(candidates)];
        // Name and mobile are not kept in Subject and are read back from the row that addCustomers
        // wrote. The record is taken without a test, which holds because the number comes from
        // such a row.
        const db::Record who = *m_connection
                                    .query("select [客户姓名],[联系手机] from [客户信息] where [客户编号]=:khbh",
                                           {{"khbh", customer->number}})
                                    .first();
        // The same customer may be drawn for several contracts; setting the status again changes
        // nothing.
        m_connection.execute("update [客户信息] set [当前状态]=:dqzt where [客户编号]=:khbh",
                             {{"dqzt", "已签约"}, {"khbh", customer->number}});
        return {"已登记客户", customer->number, who.text("客户姓名"), who.text("联系手机")};
    }

    /// Contracts with one to three shares of their staff commission each. Their properties are marked as dealt.
    void addContracts()
    {
        Inserter contracts(m_connection, "签约信息", columnsOf(m_connection, "签约信息"));
        Inserter shares(m_connection, "签约提成", columnsOf(m_connection, "签约提成"));
        Numbering numbers("KH");
        for (const Signing& signing : signings()) {
            const Subject& property = m_properties[signing.property];
            // The price, area and owner are taken from the stored row, so the contract shows
            // exactly what the property's record does.
            const db::Record stored
                = *m_connection
                       .query(
                           "select [物业名称],[业主姓名],[物业用途],[建筑面积],[出租价格],[出售价格(万元)] from [房源信息] "
                           "where [房源编号]=:fybh",
                           {{"fybh", property.number}})
                       .first();
            const QDate day = signing.moment.date();
            const QString number = numbers.next(day);
            // A property on offer for both is sold in half the cases. One for rent only is never
            // sold and one for sale only always is, and neither of these takes a draw.
            const bool sale = property.sale && (!property.rent || m_dice.chance(50));
            const QString kind = sale ? "出售" : "出租";
            const Party customer = customerOf(day, sale, number);
            // Signings are of distinct properties, so no property gets this status twice.
            m_connection.execute("update [房源信息] set [当前状态]=:dqzt where [房源编号]=:fybh",
                                 {{"dqzt", "已经成交"}, {"fybh", property.number}});

            // A sale price is in units of ten thousand yuan but rent is in yuan, hence the
            // different factors below. For a price of 120.8, one per cent of 1208000 yuan is
            // 12080, which is 120.8 times 100.
            const double amount = sale ? stored.number("出售价格(万元)") : stored.number("出租价格");
            // One per cent of a price from the buyer and a half from the seller; half a month's rent from each side.
            const db::Decimal ofCustomer(sale ? std::llround(amount * 100) : std::llround(amount / 2));
            // For the same price of 120.8 the seller pays 6040, half the buyer's part. A rent of
            // 3100 gives 1550 from each side.
            const db::Decimal ofOwner(sale ? std::llround(amount * 50) : std::llround(amount / 2));
            const db::Decimal total = totalCommission(ofCustomer, ofOwner);
            // One of 15, 20, 25 or 30 per cent of the total goes to the staff.
            const db::Decimal percent = m_dice.between(3, 6) * 5;
            const db::Decimal staff = staffCommission(total, percent);
            // The first four payment methods of the lookup table are for sales and the rest for
            // rentals, so the table needs more than four entries in that order. A sale ends on the
            // day it is signed, a rental a year later.
            contracts.add({
                kind,
                property.number,
                stored.text("物业名称"),
                stored.text("业主姓名"),
                customer.kind,
                customer.number,
                customer.name,
                customer.mobile,
                "",
                "330" + m_dice.digits(15),
                m_dice.pick(streets) + QString::number(m_dice.between(1, 300)) + "号",
                number,
                amount,
                sale ? m_dice.pick(list("付款方式").mid(0, 4)) : m_dice.pick(list("付款方式").mid(4)),
                ofCustomer,
                ofOwner,
                total,
                percent,
                staff,
                "",
                property.consultant,
                stored.text("物业用途"),
                stored.number("建筑面积"),
                day,
                sale ? day : day.addYears(1),
                db::monthText(day),
            });

            // Each split adds up to 100, so the shares cover the whole staff commission; a new one
            // must do so too.
            static const QList<QList<int>> splits{{100}, {60, 40}, {50, 30, 20}};
            const QList<int>& percents = splits[m_dice.below(int(splits.size()))];
            for (int share = 0; share < percents.size(); ++share) {
                // The first share goes to the property's consultant with the first description of
                // the lookup table. Further shares go to anyone, with one of the other
                // descriptions, so that table needs at least two entries. The contract's number
                // ties the shares to their contract.
                shares.add({
                    property.number,
                    share == 0 ? property.consultant : anyone().name,
                    number,
                    kind,
                    total,
                    staff,
                    storedFraction(percents[share]),
                    shareAmount(staff, percents[share]),
                    share == 0 ? list("分成说明").first() : m_dice.pick(list("分成说明").mid(1)),
                    signing.moment,
                    "超级用户",
                });
            }
        }
    }

    /// Reminders of the reminder window, with no property or customer; most of them fall due in the coming days.
    void addReminders()
    {
        Inserter rows(m_connection, "房源跟进", columnsOf(m_connection, "房源跟进", {"编号"}));
        for (int row = 0; row < m_size.reminders; ++row) {
            const Employee& who = anyone();
            // Written on one of the last 30 days, the final day included.
            const QDateTime written = during(m_size.until.addDays(-m_dice.below(30)));
            // The number of the type also picks its name from reminderTypeNames, so the
            // enumeration and that list must keep the same order.
            const ReminderType type = m_dice.chance(70) ? ReminderType::Once : ReminderType(m_dice.between(1, 3));
            // Of the 24 possible days, three are before the last day of the office, one is that
            // day itself and twenty come after it.
            const QDate due = m_size.until.addDays(m_dice.between(-3, 20));
            // Month and day are taken from the due date, so that a type that repeats by either
            // agrees with it.
            const ReminderDay when{type, due, due.month(), due.day()};
            rows.add({
                "",
                "",
                written,
                who.name,
                list("跟进方式").first(),
                m_dice.pick(reminderTexts),
                who.telephone,
                reminderTypeNames[int(type)],
                ReminderDateText(when, written.date()),
                db::timeText(QTime(m_dice.between(8, 17), m_dice.chance(50) ? 0 : 30)),
                true,
                false,
                false,
            });
        }
    }

    // Not owned: the connection must be open and outlive the generator.
    db::Connection& m_connection;
    OfficeSize m_size;
    Dice m_dice;
    QDate m_first;
    std::map<QString, QStringList> m_lists;
    QList<Employee> m_staff;
    QList<Subject> m_properties;
    QList<Subject> m_customers;
};

} // namespace

namespace {

/// The options that count something, in the order in which the usage names them.
std::vector<std::pair<QString, int*>> countsOf(OfficeSize& size)
{
    // The pointers lead into the given size, so the result may be used only while that object
    // lives. An option added here is both read by readOfficeSize and shown in the usage.
    return {
        {"--employees", &size.employees},
        {"--properties", &size.properties},
        {"--customers", &size.customers},
        {"--followups", &size.propertyFollowUps},
        {"--customer-followups", &size.customerFollowUps},
        {"--calls", &size.calls},
        {"--contracts", &size.contracts},
        {"--reminders", &size.reminders},
        {"--days", &size.days},
    };
}

} // namespace

// Expects names and values in turn, such as "--calls", "500". What is not named keeps its default,
// and if an option is repeated the last value wins.
OfficeSize readOfficeSize(const QStringList& arguments)
{
    OfficeSize size;
    const auto counts = countsOf(size);
    for (int position = 0; position < arguments.size(); position += 2) {
        const QString& name = arguments[position];
        if (position + 1 >= arguments.size())
            throw Error(name + " needs a value");
        const QString& text = arguments[position + 1];
        bool ok = false;
        if (const auto count = std::ranges::find(counts, name, &std::pair<QString, int*>::first);
            count != counts.end()) {
            *count->second = text.toInt(&ok);
            // A count may be zero, which leaves that kind of record out, but not negative.
            ok = ok && *count->second >= 0;
        } else if (name == "--seed") {
            size.seed = text.toULongLong(&ok);
        } else if (name == "--until") {
            const auto day = db::readDate(text);
            ok = day.has_value();
            // An unreadable date is stored as an invalid one for a moment only, because the check
            // below then throws and the size is never returned.
            size.until = day.value_or(QDate());
        } else {
            throw Error("unknown option " + name);
        }
        if (!ok)
            throw Error(name + " cannot be " + text);
    }
    return size;
}

QStringList officeSizeOptions()
{
    // A default object supplies the values, so the usage shows the defaults that readOfficeSize
    // really starts from. An entry looks like "[--calls 500]".
    OfficeSize defaults;
    QStringList options;
    for (const auto& [name, count] : countsOf(defaults))
        options << QString("[%1 %2]").arg(name).arg(*count);
    return options << QString("[--seed %1]").arg(defaults.seed) << "[--until yyyy-mm-dd, by default today]";
}

void fillOffice(db::Connection& connection, const OfficeSize& size)
{
    // The indexes of follow-ups are written in no order: with the engine's small default cache, every row would
    // read, decrypt and encrypt their pages again.
    connection.executeScript("pragma cache_size = -262144");
    // One transaction for all the rows spares the engine a commit, and with it a wait for the
    // disk, after each insert.
    connection.transaction([&] { Generator(connection, size).run(); });
    // A negative size counts in KiB: 256 MiB while filling, then back to SQLite's usual 2000,
    // since the caller may go on using the connection.
    connection.executeScript("pragma cache_size = -2000");
}

void makeOffice(const os::ProgramFolder& folder, const QString& shippedDataFile, const OfficeSize& size)
{
    // Never fills or replaces an existing office. A file left by an attempt that failed counts as
    // one too and must be removed before another try.
    if (QFile::exists(folder.dataFile()))
        throw Error(folder.dataFile() + " exists already");
    // The folders come before the copy because QFile::copy does not create missing ones. mkpath
    // makes parents as needed and accepts folders that exist.
    for (const QString& path :
         {folder.path() + "/data", folder.backupFolder(), folder.contractFolder(), folder.templateFolder()})
        QDir().mkpath(path);
    if (!QFile::copy(shippedDataFile, folder.dataFile()))
        throw Error("cannot copy " + shippedDataFile + " to " + folder.dataFile());
    // QFile::copy carries over the permissions of its source, so a copy of a read-only file could
    // not be written to without this.
    QFile(folder.dataFile()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    db::Connection connection;
    // The password comes from the settings of the new folder and must be the one that the shipped
    // file was encrypted with, since the copy is still unchanged.
    connection.open(folder.dataFile(), os::Settings(folder.settingsFile()).DatabasePassword());
    fillOffice(connection, size);
}

} // namespace velmora::bench
