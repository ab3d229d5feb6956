/*
 * Runs one dialog for both a new row and a changed one. add() and modify() set the mode and fill
 * the fields, prepare() has the last touch, and save() picks the insert or the update by that
 * mode. The tool bar and the grid for the listing window lead back to the same two entries.
 */
#include "ui/roweditor.h"

#include "ui/lists.h"

namespace velmora::ui {

RowEditor::RowEditor(const QString& name, const QString& caption, Statements statements)
    : Dialog(name, caption)
    , m_statements(std::move(statements))
{
}

Item RowEditor::saveAndCancel(const QString& saveCaption)
{
    return buttonRow({button("BitBtn1", saveCaption, [this] { save(); }), closeButton("BitBtn2")});
}

void RowEditor::add()
{
    FAddMode = true;
    fields().reset();
    prepare(std::nullopt);
    showModal();
}

void RowEditor::modify(const db::Dataset& list)
{
    const db::Record row = currentOrStop(list);
    FAddMode = false;
    if (!m_statements.autoNumber.isEmpty())
        FEditKey = row.whole(m_statements.autoNumber);
    fields().load(row);
    prepare(row);
    showModal();
}

void RowEditor::save()
{
    fields().requireInput();
    db::Values values = fields().values();
    // Set before completeValues(), so a derived editor can still replace it.
    values["bh"] = FEditKey;
    completeValues(values);
    m_statements.scratch.store(FAddMode ? m_statements.insert : m_statements.update, values);
    // Reached only if nothing above has thrown, so refused input leaves the dialog open.
    accept();
    emit saved();
}

QWidget& RowEditor::toolBarFor(db::Dataset& list, const Items& moreTools)
{
    // The handlers hold the list by reference, so it must outlive these buttons.
    Items tools{
        toolButton("SpeedButton1", "添加", [this] { add(); }),
        toolButton("SpeedButton2", "修改", [this, &list] { modify(list); }),
        toolButton("SpeedButton3", "删除", [&list] { ConfirmDelete(list); }),
    };
    tools.insert(tools.end(), moreTools.begin(), moreTools.end());
    return toolBar("Panel1", tools);
}

Grid& RowEditor::gridFor(db::Dataset& list, const Widths& widths)
{
    return grid("DBGrid1", list, widths).onDoubleClick([this, &list] { modify(list); });
}

} // namespace velmora::ui
