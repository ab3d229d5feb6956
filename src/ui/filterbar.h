#pragma once

#include "ui/flagpair.h"

namespace velmora::ui {

/// The bar above a list of properties or customers: a quick search, and below it the filter boxes.
/// The search and the boxes each replace the list's whole filter, while the other keeps what it shows.
class FilterBar : public QWidget {
    Q_OBJECT

public:
    /// What differs between a list of properties and one of customers.
    struct Terms {
        QString rentFlag; ///< A yes/no column, and the word in its box's caption: "出租".
        QString saleFlag;
        QString dealtState;   ///< The 当前状态 that "只显示成交信息" keeps.
        QString expiredState; ///< The one that "显示失效信息" shows.
        QStringList searchColumns;
        QString searchHint;
    };

    struct Setup {
        QString name;
        QString searchCaption;
        QString searchButton;
        Items before; ///< The window's own controls, before the search and after it.
        Items after;
        bool hasDealtBox = true;
    };

    FilterBar(db::Dataset& list, const Terms& terms, const Setup& setup);

    /// Brings the controls back to their defaults, which leave the list unfiltered.
    void ResetFilterControls();
    void clearSearch() { m_search->reset(); }
    QWidget& searchEdit() const { return *m_search; }

signals:
    /// The user has narrowed the list anew.
    void filtered();

private:
    void ApplyListFilter();
    void search();
    db::Filter recentDays() const;

    db::Dataset& m_list;
    Terms m_terms;
    TextBox* m_search = nullptr;
    FlagPair* m_offer;
    FlagBox* m_onlyDealt = nullptr;
    FlagBox* m_onlyRecent = nullptr;
    TextBox* m_days = nullptr;
    FlagBox* m_showExpired = nullptr;
};

} // namespace velmora::ui
