/*
 * Carries a record from the controls to the database, for a new entry as well as for a change. A
 * derived editor lays out its controls through setSheet(), then opens with resetForNew() or
 * loadCurrent(), which also set the mode. save() checks the input, gathers the values, lets the
 * editor add its derived ones, and stores them in a transaction. FAddMode chooses between insert
 * and update, and FCaller goes out with the signal so that the receiver knows who had opened the
 * editor.
 */
#include "property/subjecteditor.h"

#include "db/dates.h"
#include "os/clock.h"

namespace velmora {

using namespace ui;

namespace {
// The position in Sheet::pages, counted from 0; a sheet that orders its pages differently would
// have the wrong tab hidden.
constexpr int confidentialTab = 1;
}

// The base reads the name and the noun before the setup is moved into its member, since bases are
// initialised first.
SubjectEditor::SubjectEditor(TvelmoraDMForm& dm, Setup setup)
    : Dialog(setup.name, setup.subject.noun + "信息")
    , m_dm(dm)
    , m_setup(std::move(setup))
{
    EnterToNextControl();
}

void SubjectEditor::setSheet(const Sheet& sheet)
{
    const Subject& subject = m_setup.subject;
    const QString description = subject.noun + "信息";

    Items heading = sheet.heading;
    // The number is put ahead of the editor's own heading fields and is read-only, as it is the
    // key by which the changes are stored.
    heading.insert(heading.begin(), text("Edit1", subject.key + "：", subject.key, subject.keyParameter)
                                        .readOnly()
                                        .toned(Tone::Key)
                                        .bindTo(m_number));
    m_pages = &tabs("PageControl1", sheet.pages);
    m_saveButton = &button("BitBtn1", "保存", [this] { save(); });
    setBody(
        {
            group("GroupBox1", {}, form({heading})),
            m_pages,
            group("GroupBox2", subject.terms.rentFlag + subject.terms.saleFlag, sheet.terms),
            group("GroupBox3", subject.noun + "详细信息",
                  memo("Memo1", {}, description, m_setup.descriptionParameter).withInputMethod().lines(4)),
            buttonRow({m_saveButton, closeButton("BitBtn2")}),
        },
        860);
}

TextBox& SubjectEditor::consultantBox(TxzgwForm& picker, TxzgwForm::Target target)
{
    return picker.serve(target, text("Edit2", "置业顾问：", "置业顾问", "zygw"), "选择置业顾问").bindTo(m_consultant);
}

FlagBox& SubjectEditor::rentBox(const QString& caption, const QString& parameter)
{
    return flag("CheckBox1", caption, m_setup.subject.terms.rentFlag, parameter).bindTo(m_forRent);
}

FlagBox& SubjectEditor::saleBox(const QString& caption, const QString& parameter)
{
    return flag("CheckBox2", caption, m_setup.subject.terms.saleFlag, parameter).bindTo(m_forSale);
}

// Must be called when the sheet is made, even though a viewer never sees the page: requireInput()
// uses the four fields that are set here.
Page SubjectEditor::confidentialPage(const QString& nameParameter, const QString& placeParameter,
                                     const QString& placeHint)
{
    const auto line = [](const QString& name, const QString& column, const QString& parameter) -> TextBox& {
        return text(name, column + "：", column, parameter).withInputMethod();
    };
    m_name = &line("Edit19", m_setup.subject.nameColumn, nameParameter);
    m_telephone = &line("Edit20", "联系电话", "lxdh");
    m_mobile = &line("Edit21", "联系手机", "lxsj");
    m_place = &line("Edit22", m_setup.subject.placeColumn, placeParameter);
    if (!placeHint.isEmpty())
        m_place->followedBy(label(placeHint, {}, Tone::Hint));
    return {"TabSheet2", "保密信息",
            form({
                {m_name, m_telephone, m_mobile},
                {m_place},
                {memo("Memo2", "备注说明：", "备注说明", "bzsm").withInputMethod()},
            })};
}

// The number is loaded after the reset, which would clear it. It is a preview, as storeNew() draws
// the number again.
void SubjectEditor::resetForNew(EditorCaller caller)
{
    const QString number = m_setup.newNumber(m_dm, os::today());
    fields().reset();
    m_number->load(number);
    setMode(caller, true);
}

// Returns the record so that the derived editor can fill controls that are not bound to a single
// column.
db::Record SubjectEditor::loadCurrent(const db::Dataset& list, EditorCaller caller)
{
    db::Record record = m_setup.subject.readCurrent(m_dm, list);
    fields().load(record);
    setMode(caller, false);
    return record;
}

// Runs each time the editor opens, because one editor serves all callers: what was hidden for a
// viewer has to come back for the next one.
void SubjectEditor::setMode(EditorCaller caller, bool adds)
{
    FCaller = caller;
    FAddMode = adds;
    m_saveButton->setVisible(caller != EditorCaller::Viewer);
    showFirstTabs();
    setConfidentialPageShown(caller != EditorCaller::Viewer);
}

/// A hidden tab is disabled too, or Ctrl+Tab would still reach it.
void SubjectEditor::setConfidentialPageShown(bool shown)
{
    m_pages->setTabEnabled(confidentialTab, shown);
    m_pages->setTabVisible(confidentialTab, shown);
}

// With neither box ticked this gives the sale word. In save() that case does not get as far as the
// derived values, because requireInput() refuses it first.
QString SubjectEditor::kindText(const QString& both) const
{
    if (!m_forRent->isChecked())
        return m_setup.subject.terms.saleFlag;
    return m_forSale->isChecked() ? both : m_setup.subject.terms.rentFlag;
}

// Nothing is returned by requireInput() or tested here, so a refusal can stop the save only by
// throwing.
void SubjectEditor::save()
{
    requireInput();
    db::Values values = fields().values();
    addDerivedValues(values);
    // Both statements of storeChanges() fall under this one transaction, so the record and its
    // follow-ups change together.
    m_dm.mainADOC.transaction([&] { FAddMode ? storeNew(values) : storeChanges(values); });
    // Closing comes before the signal, so receivers find the editor already done and the record
    // stored.
    accept();
    emit saved(FCaller);
}

void SubjectEditor::requireInput()
{
    const Subject& subject = m_setup.subject;
    RequireText(*m_consultant, "置业顾问不能为空！");
    requireOwnInput();
    if (!m_forRent->isChecked() && !m_forSale->isChecked()) {
        showFirstTabs();
        refuse(*m_forRent, "必须选择" + subject.terms.rentFlag + subject.terms.saleFlag + "类型！");
    }
    RequireText(*m_name, subject.nameColumn + "不能为空！");
    // One of the two numbers is enough; when both are missing, the complaint is tied to the
    // telephone field.
    if (!m_mobile->isGiven())
        RequireText(*m_telephone, "联系电话和联系手机不能都为空！");
    RequireText(*m_place, subject.placeColumn + "不能为空！");
}

/// The number shown since the editor opened may have been taken, or be yesterday's.
void SubjectEditor::storeNew(db::Values values)
{
    // Read once, so that the number, the date and the month agree even if midnight passes in
    // between.
    const QDate today = os::today();
    // Replaces the number that came from the read-only field.
    values[m_setup.subject.keyParameter] = m_setup.newNumber(m_dm, today);
    values["djrq"] = today;
    values["djyf"] = db::monthText(today);
    m_dm.ADOQ_change.store(m_setup.insert, values);
}

void SubjectEditor::storeChanges(db::Values values)
{
    const Subject& subject = m_setup.subject;
    m_dm.ADOQ_change.store(m_setup.update, values);
    // The follow-ups hold their own copy of the two flags; each row with this key is brought into
    // line with the record. The values are this method's own copy, so the additions do not reach
    // save().
    values["cz"] = m_forRent->isChecked();
    values["cs"] = m_forSale->isChecked();
    m_dm.ADOQ_change.execute(
        "update [房源跟进] set [出租]=:cz,[出售]=:cs where [" + subject.key + "]=:" + subject.keyParameter, values);
}

} // namespace velmora
