#include "property/numbering.h"

#include "os/error.h"

namespace velmora {

QString DaySerialNumber(TvelmoraDMForm& dm, const QString& prefix, const QString& highestFirst,
                        const QString& dayParameter, QDate day)
{
    constexpr int lastSerial = 9999;
    const db::Rows numbers = dm.ADOQ_change.read(highestFirst, {{dayParameter, day}});
    const QString& column = numbers.columns().first().name();

    int serial = 1;
    if (const auto highest = numbers.first()) {
        const auto used = db::readWhole(highest->text(column).mid(10, 4));
        if (!used || *used < 0)
            throw Error("无法生成新的" + column + "：“" + highest->text(column) + "”不是有效的编号。");
        serial = *used + 1;
    }
    if (serial > lastSerial)
        throw Error("今天的" + column + "已经用完（每天最多9999个），请明天再登记！");
    return prefix + day.toString(u"yyyyMMdd") + QString::number(serial).rightJustified(4, '0');
}

QString NewPropertyNumber(TvelmoraDMForm& dm, QDate day)
{
    return DaySerialNumber(
        dm, "FC", "select [房源编号] from [房源信息] where [登记日期]=:djrq order by [房源编号] DESC", "djrq", day);
}

} // namespace velmora
