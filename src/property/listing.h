#pragma once

#include "ui/grid.h"

namespace velmora {

/// A list with the statement that its window gives it at every opening, and the layout of its grid.
struct Listing {
    db::Dataset& list;
    QString statement;
    ui::Widths widths;

    void open() const
    {
        list.setStatement(statement);
        list.open();
    }
};

} // namespace velmora
