/*
 * Reads the agency's data anew on each call; readCompany() gives empty texts when there is no row.
 */
#include "shell/company.h"

namespace velmora {

std::optional<db::Record> companyRow(TvelmoraDMForm& dm)
{
    return dm.ADODS_list.read("select * from [用户信息]").first();
}

Agency readCompany(TvelmoraDMForm& dm)
{
    const auto row = companyRow(dm);
    return row ? Agency{row->text("公司名称"), row->text("公司电话")} : Agency{};
}

} // namespace velmora
