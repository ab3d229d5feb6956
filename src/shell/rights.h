#pragma once

#include "shell/velmoraDM.h"

namespace velmora {

inline constexpr auto superUser = "超级用户";
inline constexpr auto confidentialData = "保密信息";

/// Who is logged in, and what he may do. Nothing is cached: every check reads the data file.
class Rights {
public:
    explicit Rights(TvelmoraDMForm& dm);

    /// Written by the login and the re-login alone.
    QString OperatorName;

    /// Only a stored "no" refuses a function. A missing row grants it, and the super user holds them all. An operator
    /// whom another program has deleted while he works holds none.
    bool holds(const QString& function) const;

    /// Ends the running handler with the refusal unless the operator holds the right.
    void CheckRight(const QString& function) const;

private:
    /// Nothing once the operator is no longer in the data file.
    std::optional<bool> right(const QString& function) const;

    TvelmoraDMForm& m_dm;
};

} // namespace velmora
