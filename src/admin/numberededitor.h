#pragma once

#include "ui/roweditor.h"

namespace velmora {

/// The editor of a row whose key is a number that the user types once: it must be new, and never changes.
class NumberedEditor : public ui::RowEditor {
protected:
    using RowEditor::RowEditor;

    /// Edit1, which holds the number.
    ui::TextBox& numberBox(const QString& column, const QString& parameter);

    /// Whether a stored row has the number that is among the values. Latin letters count alike in either case, as
    /// they do in the filters, so that "yg001" is not taken for another employee than "YG001".
    virtual bool isTaken(const db::Values& values) = 0;

private:
    void prepare(const std::optional<db::Record>& row) override;
    void completeValues(db::Values& values) override;

    ui::TextBox* m_number = nullptr;
};

} // namespace velmora
