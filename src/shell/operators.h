#pragma once

#include "shell/velmoraDM.h"
#include "ui/fields.h"

/// What the login, the re-login and the password change share.
namespace velmora {

/// The list of all operators. Picking one moves the focus to the password box that `password` will point at.
ui::ChoiceBox& operatorList(TvelmoraDMForm& dm, const QString& caption, ui::TextBox* const& password);

std::optional<db::Record> findOperator(TvelmoraDMForm& dm, const QString& name);

/// Ends the running handler: the operator who is logged in has been deleted by another program, or another copy.
[[noreturn]] void refuseFormerOperator(const QString& name);
void storePassword(TvelmoraDMForm& dm, const QString& name, const QString& password);

/// Refuses an unknown operator and a wrong password. A password that was stored in plain text is stored as a hash.
void authenticate(TvelmoraDMForm& dm, const QString& name, ui::ChoiceBox& list, ui::TextBox& password,
                  const QString& whenWrong);

} // namespace velmora
