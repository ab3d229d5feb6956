#pragma once

#include "shell/rights.h"
#include "shell/subject.h"

namespace velmora {

/// The two tabs under a list that show the whole record of a property or a customer.
/// The window lays them out among its other tabs.
class DetailPanel {
public:
    /// What differs between the panel of a property and that of a customer, besides the subject.
    struct Terms {
        const Subject& subject;
        QString caption; ///< Of the first tab.
        QString rentPrice;
        QString salePrice;
        QString kind;
        QString rooms;
        QString area;
        QString floor; ///< Empty where there is none, and the box shows "0".
    };

    /// With the names of two check boxes, those show the rent and sale flags.
    DetailPanel(TvelmoraDMForm& dm, const Rights& rights, const Terms& terms, const QStringList& flagBoxes = {});

    const Subject& subject() const { return m_terms.subject; }

    ui::Page detailPage(const QString& name) const { return {name, m_terms.caption, m_details}; }
    ui::Page confidentialPage(const QString& name) const;

    void clear();

    /// Shows the record of the list's current row, and returns it: ShowPropertyDetail, or ShowCustomerDetail.
    /// The confidential tab stays empty for an operator without that right.
    /// If there is no such record the handler ends silently, and the panel keeps what it held.
    db::Record show(const db::Dataset& list);

private:
    TvelmoraDMForm& m_dm;
    const Rights& m_rights;
    const Terms& m_terms;
    QWidget* m_details = nullptr;
    QWidget* m_confidential = nullptr;
    ui::TextBox* m_floor = nullptr;
};

extern const DetailPanel::Terms propertyDetail;

/// The height that the tabs under a list start with.
inline constexpr int detailHeight = 228;

} // namespace velmora
