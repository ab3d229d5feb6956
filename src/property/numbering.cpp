/*
 * Finds the next number of a day by looking up the highest one in use across several tables and
 * adding one to its last four digits. highestFirst builds the statement from the table and column
 * names and leaves the bounds as parameters, which DaySerialNumber supplies.
 */
#include "property/numbering.h"

#include "os/error.h"

namespace velmora {

namespace {

/// The numbers of the series between the two parameters, highest first, named after the column of the numbered
/// records.
QString highestFirst(const QList<NumberColumn>& series)
{
    const QString& name = series.first().column;
    QStringList numbers;
    for (const NumberColumn& use : series) {
        numbers << "select [" + use.column + "] as [" + name + "] from [" + use.table + "] where [" + use.column
                       + "] between :lowest and :highest" + (use.condition.isEmpty() ? "" : " and " + use.condition);
    }
    // Sorting the numbers as text gives the right order because the serials are padded to four
    // digits: 0010 comes after 0009.
    return "select [" + name + "] from (" + numbers.join(" union all ") + ") order by 1 desc limit 1";
}

} // namespace

QString DaySerialNumber(TvelmoraDMForm& dm, const QString& prefix, const QList<NumberColumn>& series, QDate day)
{
    constexpr int lastSerial = 9999;
    const QString ofDay = prefix + day.toString(u"yyyyMMdd");
    const db::Rows numbers = dm.ADOQ_change.read(
        highestFirst(series), {{"lowest", ofDay + "0000"}, {"highest", ofDay + "9999"}, {"day", day}});
    const QString& column = numbers.columns().first().name();

    int serial = 1;
    if (const auto found = numbers.first()) {
        const QString highest = found->text(column);
        // The serial starts at position 10, two letters of prefix plus eight digits of the day, so
        // a prefix must have exactly two characters. A highest number ending in 0017 gives 17, and
        // the new one ends in 0018.
        const auto used = db::readWhole(highest.mid(10, 4));
        if (!used || *used < 0)
            throw Error("无法生成新的" + column + "：“" + highest + "”不是有效的编号。");
        serial = *used + 1;
    }
    if (serial > lastSerial)
        throw Error("今天的" + column + "已经用完（每天最多9999个），请明天再登记！");
    return ofDay + QString::number(serial).rightJustified(4, '0');
}

QString NewPropertyNumber(TvelmoraDMForm& dm, QDate day)
{
    return DaySerialNumber(
        dm, "FC",
        {{"房源信息", "房源编号"}, {"房源跟进", "房源编号"}, {"签约信息", "房源编号"}, {"签约提成", "房源编号"}}, day);
}

} // namespace velmora
