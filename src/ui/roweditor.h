#pragma once

#include "ui/dialog.h"
#include "ui/grid.h"

namespace velmora::ui {

/// A dialog that adds or changes one row: its fields say how they are loaded, checked and stored.
class RowEditor : public Dialog {
    Q_OBJECT

public:
    void add();

    /// Opens on the list's current row, if it has one.
    void modify(const db::Dataset& list);

    /// For the window that lists the rows: the tool bar that begins with 添加, 修改 and 删除, and the grid in which
    /// a double click is 修改.
    QWidget& toolBarFor(db::Dataset& list, const Items& moreTools = {});
    Grid& gridFor(db::Dataset& list, const Widths& widths);

signals:
    /// The row is stored, and the editor closed.
    void saved();

protected:
    struct Statements {
        db::Dataset& scratch;
        QString insert;
        QString update;
        QString autoNumber
            = {}; ///< The key column that the update finds the row by, as :bh, if no field holds the key.
    };

    RowEditor(const QString& name, const QString& caption, Statements statements);

    /// BitBtn1, which saves, and BitBtn2, which cancels.
    Item saveAndCancel(const QString& saveCaption = "保存");

    /// The last touch before the editor shows. The row is nothing for a new one.
    virtual void prepare(const std::optional<db::Record>&) { }

    /// Adds the parameters that no field has. It may still refuse the input.
    virtual void completeValues(db::Values&) { }

    bool FAddMode = false;

private:
    void save();

    Statements m_statements;
    int FEditKey = 0;
};

} // namespace velmora::ui
