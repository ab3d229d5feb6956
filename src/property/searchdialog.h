#pragma once

#include "ui/dialog.h"

namespace velmora {

/// What the advanced searches for properties and for customers share. Every input that is given adds its condition,
/// and the whole replaces the filter of a list.
class SearchDialog : public ui::Dialog {
    Q_OBJECT

public:
    enum class Kind { Rent, Sale };

    /// Runs `handler` whenever the dialog has narrowed that list.
    void afterSearch(const db::Dataset& list, const ui::Handler& handler);

signals:
    void searched(const velmora::db::Dataset* list);

protected:
    SearchDialog(const QString& name, const QString& caption);

    /// The dialog's own lines, which the facility boxes and the two text boxes follow.
    void setInputs(std::vector<ui::Items> lines, const QString& nameBox, const QString& addressBox);

    /// The list of the two kinds of deal, which are the names of their yes/no columns.
    ui::ChoiceBox& kindBox(const QString& rentFlag, const QString& saleFlag);

    /// A price bound, on the column that goes with the kind of deal chosen.
    ui::Field::Condition price(db::Filter (*test)(const QString&, const db::Value&), const QString& rentColumn,
                               const QString& saleColumn) const;

    /// Nothing of an earlier search survives.
    void present(Kind kind);

private:
    virtual db::Dataset& list() const = 0;
    void search();

    ui::ChoiceBox* m_kind = nullptr;
};

} // namespace velmora
