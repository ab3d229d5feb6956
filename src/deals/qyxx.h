#pragma once

#include "customer/xzkh.h"
#include "deals/commissionboxes.h"
#include "deals/fcxx.h"
#include "shell/rights.h"

class QRadioButton;

namespace velmora {

/// The contract editor. It works on the current property of ADODS_cjgl.
class TqyxxForm : public ui::Dialog {
    Q_OBJECT

public:
    TqyxxForm(TvelmoraDMForm& dm, const Rights& rights, TxzkhForm& customerPicker, TfcxxForm& shareEditor);

    void sign(const db::Record& property);
    void amend(const db::Record& contract);

signals:
    /// The deal is stored, and the editor closed.
    void saved();

private:
    ui::Item heading();
    ui::Item customerGroup();
    ui::Item contractGroup();
    ui::Item splitGroup(TfcxxForm& shareEditor);

    void present(const db::Record& record);
    void showKind();
    void showStaffTotal(const QString& amount);
    void chooseCustomerType();
    void takeCustomer(const db::Record& customer);
    /// A registered customer's telephones and address, from his record or his contract: masked for an operator who
    /// does not hold 保密信息, and stored as they are.
    void showContact(const db::Record& customer);
    void freeContact();
    /// The box of the number is locked exactly while it holds one from the customer records.
    bool hasRegisteredCustomer() const { return !m_customerNumber->isEnabled(); }
    void save();

    TvelmoraDMForm& m_dm;
    const Rights& m_rights;
    TxzkhForm& m_customerPicker;
    bool FAddMode = false;
    Split m_split;
    CommissionBoxes m_commission;
    db::Values m_withheld; ///< By parameter: what the masked boxes stand for.

    QRadioButton* m_sale = nullptr;
    QRadioButton* m_letting = nullptr;
    QLabel* m_propertyNumber = nullptr;
    QLabel* m_propertyName = nullptr;
    QLabel* m_owner = nullptr;
    ui::ChoiceBox* m_customerType = nullptr;
    ui::TextBox* m_customerNumber = nullptr;
    ui::TextBox* m_name = nullptr;
    ui::TextBox* m_mobile = nullptr;
    ui::TextBox* m_telephone = nullptr;
    ui::TextBox* m_address = nullptr;
    ui::TextBox* m_number = nullptr;
    ui::TextBox* m_price = nullptr;
    QLabel* m_priceUnit = nullptr;
    ui::DateBox* m_expiry = nullptr;
    QGroupBox* m_splitGroup = nullptr;
};

} // namespace velmora
