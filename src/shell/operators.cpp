/*
 * Serves windows that ask for an operator and his password, with a list of names, a lookup, the
 * storing of a password and the check at login. authenticate() returns only if the password is
 * right; it relies on refuse() not returning.
 */
#include "shell/operators.h"

#include "shell/passwords.h"

namespace velmora {

using namespace ui;

// Takes the pointer by reference, since the caller may set it only later. That pointer must live
// as long as the list.
ChoiceBox& operatorList(TvelmoraDMForm& dm, const QString& caption, TextBox* const& password)
{
    return choice("ComboBox1", caption)
        .labelNamed("Label1")
        .FillLookupCombo({.scratch = dm.ADODS_list, .table = "操作人员", .column = "操作人员"})
        .onChoice([&password] { password->setFocus(); });
}

std::optional<db::Record> findOperator(TvelmoraDMForm& dm, const QString& name)
{
    return dm.ADOQ_change.read("select * from [操作人员] where [操作人员]=:czry", {{"czry", name}}).first();
}

void refuseFormerOperator(const QString& name)
{
    stopWithError("对不起，“" + name + "”已不再是本系统的操作人员，请重新登陆！");
}

void storePassword(TvelmoraDMForm& dm, const QString& name, const QString& password)
{
    // Expects the plain password and hashes it here, so a caller must not hash it first.
    dm.ADOQ_change.store("update [操作人员] set [操作密码]=:czmm where [操作人员]=:czry",
                         {{"czmm", HashPassword(password)}, {"czry", name}});
}

void authenticate(TvelmoraDMForm& dm, const QString& name, ChoiceBox& list, TextBox& password, const QString& whenWrong)
{
    const auto known = findOperator(dm, name);
    if (!known) {
        list.setCurrentIndex(-1);
        refuse(list, "查无此人！");
    }
    if (!PasswordMatches(password.text(), known->value("操作密码"))) {
        password.clear();
        refuse(password, whenWrong);
    }
    // A password stored unhashed is replaced by its hash once it has matched, while the typed text
    // is still at hand; the box is therefore cleared last.
    if (!isHashed(known->text("操作密码")))
        storePassword(dm, name, password.text());
    password.clear();
}

} // namespace velmora
