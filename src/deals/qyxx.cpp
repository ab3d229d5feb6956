/*
 * Edits one contract, its customer and the division of the commission among the staff, and hands
 * the result over to be stored. sign() and amend() fill the boxes and the split for a new or an
 * existing contract, and both end in present(). While the dialog runs, a change of the staff total
 * redivides the shares, and the customer picker answers through its signals. Whether the customer
 * is registered is told by the locked number box, and the values behind masked boxes wait in
 * m_withheld until save() puts them back.
 */
#include "deals/qyxx.h"

#include "deals/contract.h"
#include "os/clock.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/messages.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>

namespace velmora {

using namespace ui;

namespace {

constexpr auto masked = "******";

QRadioButton* radioButton(const QString& name, const QString& caption)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(name);
    return button;
}

/// However long its text, it leaves the window as wide as it is: what does not fit ends in "…", and shows whole in
/// the tooltip. text() keeps all of it.
class ValueLabel final : public QLabel {
public:
    explicit ValueLabel(const QString& name)
    {
        setObjectName(name);
        setTextFormat(Qt::PlainText);
        // Ignored takes the text's width out of the layout, so a long name cannot widen the
        // window.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setTone(*this, Tone::Value);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QRect room = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
        // Set while painting because the width at hand decides whether the text was cut; the
        // tooltip goes away again once it fits.
        setToolTip(shown == text() ? QString() : text());
        QPainter painter(this);
        style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
    }
};

TextBox& line(const QString& name, const QString& column, const QString& parameter)
{
    return text(name, column + "：", column, parameter).withInputMethod();
}

} // namespace

// m_split is declared before m_commission, so it exists when the commission boxes first call the
// handler that divides it.
TqyxxForm::TqyxxForm(TvelmoraDMForm& dm, const Rights& rights, TxzkhForm& customerPicker, TfcxxForm& shareEditor)
    : Dialog("qyxxForm", "签约信息")
    , m_dm(dm)
    , m_rights(rights)
    , m_customerPicker(customerPicker)
    , m_split(dm)
    , m_commission([this](const db::Decimal& staffTotal) { m_split.divide(staffTotal); })
{
    EnterToNextControl();
    setBody(
        {
            heading(),
            customerGroup(),
            contractGroup(),
            splitGroup(shareEditor),
            row({label("注：提成比例为10时，表示提成金额占佣金总额的10%。", "Label26", Tone::Warning), spacer(),
                 button("BitBtn4", "保存", [this] { save(); }), closeButton("BitBtn5")}),
        },
        QSize(760, 540));

    // These connections need the widgets that the builder calls in setBody() have just created.
    on(*m_sale, &QRadioButton::toggled, [this] { showKind(); });
    on(m_commission.staffTotal, &QLineEdit::textChanged, [this](const QString& amount) { showStaffTotal(amount); });
    on(customerPicker, &TxzkhForm::picked, *this, [this](const db::Record& customer) { takeCustomer(customer); });
    // The type box may already say registered when the picker is closed without a choice. It goes
    // back to a new customer unless a registered number is still in the box.
    on(customerPicker, &QDialog::rejected, *this, [this] {
        if (!hasRegisteredCustomer())
            m_customerType->load(newCustomer);
    });
}

Item TqyxxForm::heading()
{
    m_sale = radioButton("RadioButton1", saleDeal);
    m_letting = radioButton("RadioButton2", lettingDeal);
    m_propertyNumber = new ValueLabel("Label28");
    m_propertyName = new ValueLabel("Label29");
    m_owner = new ValueLabel("Label30");
    return row({group({}, {}, row({m_sale, m_letting})), gap(), "房源编号：", grow(m_propertyNumber, 2), "房业名称：",
                grow(m_propertyName, 3), "业主姓名：", grow(m_owner, 2)});
}

Item TqyxxForm::customerGroup()
{
    const Item customer = form({
        {choice("ComboBox1", "客户类型：", "客户类型", "khlx")
             .offers({newCustomer, registeredCustomer})
             .onChoice([this] { chooseCustomerType(); })
             .followedBy(pictureButton("SpeedButton1", "选择客户", [this] { m_customerPicker.present(); }))
             .bindTo(m_customerType),
         text("Edit1", "客户编号：", "客户编号", "khbh").bindTo(m_customerNumber),
         line("Edit2", "客户姓名", "khxm").bindTo(m_name)},
        {line("Edit3", "联系手机", "lxsj").bindTo(m_mobile), line("Edit4", "联系电话", "lxdh").bindTo(m_telephone),
         line("Edit5", "身份证号", "sfzh").initially("无")},
        {line("Edit6", "联系地址", "lxdz").bindTo(m_address)},
    });
    return group("GroupBox1", "客户信息", customer);
}

Item TqyxxForm::contractGroup()
{
    m_priceUnit = &label({}, "Label20", Tone::Value);
    const Item contract = form({
        {text("Edit7", "合同编号：", "合同编号", "htbh").disabled().bindTo(m_number),
         decimal("Edit8", "交易价格：", "交易金额", "jyje").initially("0.00").followedBy(*m_priceUnit).bindTo(m_price),
         choice("ComboBox2", "付款方式：", "付款方式", "fkfs").FillLookupCombo({m_dm.ADODS_list, "付款方式"})},
        {m_commission.ofCustomer, m_commission.ofOwner, m_commission.total},
        {m_commission.percent, m_commission.staffTotal,
         date("DateEdit1", "到期日期：", "合同到期日", "htdq")
             .labelNamed("Label27")
             .initially([](QDate today) { return today.addYears(1); })
             .bindTo(m_expiry)},
        {text("Edit14", "备    注：", "备注", "bz").withInputMethod()},
    });
    // The lines stay where they are when a sale hides the date.
    QSizePolicy keepsItsRoom = m_expiry->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    m_expiry->setSizePolicy(keepsItsRoom);
    return group("GroupBox2", "合同信息", contract);
}

Item TqyxxForm::splitGroup(TfcxxForm& shareEditor)
{
    const auto add = [this, &shareEditor] {
        m_commission.requireAmounts();
        shareEditor.add(m_split, m_commission.staffTotal);
    };
    const auto modify = [this, &shareEditor] {
        m_commission.requireAmounts();
        shareEditor.modify(m_split, m_commission.staffTotal);
    };
    const auto remove = [this] {
        askBeforeDeleting(m_dm.ADODS_tmpqytc);
        m_split.deleteCurrent();
    };
    m_splitGroup = &group("GroupBox3", "提成总额为0元由以下员工分享",
                          row({
                              grid("DBGrid1", m_dm.ADODS_tmpqytc, {40, 90, 90, 90, 150}).onDoubleClick(modify),
                              column({button("BitBtn1", "添加分成", add), button("BitBtn2", "修改分成", modify),
                                      button("BitBtn3", "删除分成", remove), spacer()}),
                          }));
    return grow(m_splitGroup);
}

void TqyxxForm::sign(const db::Record& property)
{
    // One number serves both the contract and, until a registered customer is chosen, the
    // customer.
    const QString number = NewContractNumber(m_dm, os::today());
    FAddMode = true;
    fields().reset();
    m_number->load(number);
    m_customerNumber->load(number);
    m_customerNumber->setEnabled(true);
    // Drops values withheld for a contract edited earlier; save() would otherwise write them into
    // this one.
    freeContact();
    m_letting->setChecked(true);
    m_splitGroup->setTitle("提成总额为0元由以下员工分享");
    // The property's 置业顾问 starts with the whole 100 percent; the amount is 0 until a staff total
    // is divided.
    m_split.start({{property.text("置业顾问"), 100, 0, developmentShare}});
    present(property);
}

void TqyxxForm::amend(const db::Record& contract)
{
    FAddMode = false;
    fields().load(contract);
    // The lock has to be set before the next line, which reads it through hasRegisteredCustomer().
    m_customerNumber->setEnabled(contract.text("客户类型") == newCustomer);
    hasRegisteredCustomer() ? showContact(contract) : freeContact();
    (contract.text("租售") == saleDeal ? m_sale : m_letting)->setChecked(true);
    showStaffTotal(contract.decimal("提成总额").text(2));
    // The stored shares come after the boxes are loaded, so their stored amounts replace whatever
    // a division during loading produced.
    m_split.start(sharesOf(m_dm, contract));
    present(contract);
}

void TqyxxForm::present(const db::Record& record)
{
    // A property and a contract share these three column names, so either record will do here.
    m_propertyNumber->setText(record.text("房源编号"));
    m_propertyName->setText(record.text("物业名称"));
    m_owner->setText(record.text("业主姓名"));
    showKind();
    showModal();
}

void TqyxxForm::showKind()
{
    m_priceUnit->setText(m_sale->isChecked() ? "万元" : "元/月");
    m_expiry->setShown(!m_sale->isChecked());
}

void TqyxxForm::showStaffTotal(const QString& amount)
{
    m_splitGroup->setTitle("提成总额为[" + amount + "元]由以下员工分享");
}

void TqyxxForm::chooseCustomerType()
{
    // The picker reports back through picked or rejected, so nothing more is done here for a
    // registered customer.
    if (m_customerType->currentText() == registeredCustomer)
        return m_customerPicker.present();
    // Back to a new customer: the contract's number becomes his again, and what a registered one
    // left in the boxes is cleared.
    m_customerNumber->load(m_number->text());
    m_customerNumber->setEnabled(true);
    freeContact();
    for (TextBox* box : {m_name, m_mobile, m_telephone, m_address})
        box->reset();
}

void TqyxxForm::takeCustomer(const db::Record& customer)
{
    // The picture button opens the picker without touching the type box, so the type is set here
    // too.
    m_customerType->load(registeredCustomer);
    m_customerNumber->load(customer.value("客户编号"));
    m_customerNumber->setEnabled(false);
    m_name->load(customer.value("客户姓名"));
    showContact(customer);
}

void TqyxxForm::showContact(const db::Record& customer)
{
    // Starts from unlocked boxes, so a mask from the customer before does not outlast the change
    // to one with an empty value.
    freeContact();
    const bool isShown = m_rights.holds(confidentialData);
    for (const auto& [box, column, parameter] :
         {std::tuple{m_mobile, "联系手机", "lxsj"}, std::tuple{m_telephone, "联系电话", "lxdh"},
          std::tuple{m_address, "联系地址", "lxdz"}}) {
        const db::Value value = customer.value(column);
        // An empty one is no secret, and he may fill it in as for a new customer.
        if (isShown || value.text().isEmpty()) {
            box->load(value);
            continue;
        }
        // For a withheld mobile the box shows ****** and the number is kept under lxsj, the key
        // under which save() puts it back.
        m_withheld[parameter] = value;
        box->load(QString(masked));
        box->setEnabled(false);
    }
}

void TqyxxForm::freeContact()
{
    m_withheld.clear();
    for (TextBox* box : {m_mobile, m_telephone, m_address})
        box->setEnabled(true);
}

void TqyxxForm::save()
{
    RequireText(*m_name, "客户姓名不能为空！");
    // Either number is enough: the mobile is demanded only when the telephone is missing.
    if (!m_telephone->isGiven())
        RequireText(*m_mobile, "联系手机和联系电话不能都为空！");
    RequireText(*m_address, "联系地址不能为空！");
    m_commission.recalculate();
    m_price->complete();
    m_price->amount();
    // Every input is read, and refused if need be, before the question.
    db::Values contract = fields().values();
    if (!confirm("确定签约保存吗？"))
        return;

    // The kept values overwrite the masks, so asterisks are not stored in place of a telephone or
    // an address.
    for (const auto& [parameter, value] : m_withheld)
        contract[parameter] = value;
    contract["zs"] = m_sale->isChecked() ? saleDeal : lettingDeal;
    // The labels are no input fields, so their texts are added by hand; text() is whole even where
    // the label shows it cut.
    contract["fybh"] = m_propertyNumber->text();
    contract["wymc"] = m_propertyName->text();
    contract["yzxm"] = m_owner->text();
    // If storing throws, the two lines after it do not run: the editor stays open with its input,
    // and saved is not emitted.
    storeDeal(m_dm, {FAddMode, hasRegisteredCustomer(), contract, m_split.shares(), m_rights.OperatorName});
    accept();
    emit saved();
}

} // namespace velmora
