#pragma once

#include "shell/subject.h"
#include "shell/xzgw.h"

namespace velmora {

/// Who opened the property editor or the customer editor.
enum class EditorCaller {
    Nobody,
    ManagementWindow,
    Desktop,
    Viewer ///< Anybody who only wants the record shown: no save button, and no confidential tab.
};

/// What the property editor and the customer editor share: their three modes, their frame and their save.
class SubjectEditor : public ui::Dialog {
    Q_OBJECT

signals:
    /// The record is stored, and the editor closed.
    void saved(velmora::EditorCaller caller);

protected:
    struct Setup {
        QString name;
        const Subject& subject;
        QString (*newNumber)(TvelmoraDMForm&, QDate);
        QString descriptionParameter;
        QString insert;
        QString update;
    };

    /// The controls that are an editor's own, from top to bottom.
    struct Sheet {
        ui::Items heading;           ///< After the number.
        std::vector<ui::Page> pages; ///< The second is the confidential one.
        ui::Item terms;
    };

    SubjectEditor(TvelmoraDMForm& dm, Setup setup);

    void setSheet(const Sheet& sheet);

    /// The fields that both editors check, for the sheet to lay out.
    ui::TextBox& consultantBox(TxzgwForm& picker, TxzgwForm::Target target);
    ui::FlagBox& rentBox(const QString& caption, const QString& parameter);
    ui::FlagBox& saleBox(const QString& caption, const QString& parameter);
    ui::Page confidentialPage(const QString& nameParameter, const QString& placeParameter,
                              const QString& placeHint = {});

    /// Prepare the controls; the editor adds what is its own, and then shows itself.
    void resetForNew(EditorCaller caller);
    db::Record loadCurrent(const db::Dataset& list, EditorCaller caller);
    void setConfidentialPageShown(bool shown);

    /// Which word a record of these flags has: "出租", "出售" or `both`.
    QString kindText(const QString& both) const;

private:
    /// Checks of the editor's own, after that of the consultant.
    virtual void requireOwnInput() { }

    /// Adds the parameters that are made from several fields.
    virtual void addDerivedValues(db::Values& values) = 0;

    void setMode(EditorCaller caller, bool adds);
    void save();
    void requireInput();
    void storeNew(db::Values values);
    void storeChanges(db::Values values);

    TvelmoraDMForm& m_dm;
    Setup m_setup;
    EditorCaller FCaller = EditorCaller::Nobody;
    bool FAddMode = false;

    ui::TextBox* m_number = nullptr;
    ui::TextBox* m_consultant = nullptr;
    ui::FlagBox* m_forRent = nullptr;
    ui::FlagBox* m_forSale = nullptr;
    ui::TextBox* m_name = nullptr;
    ui::TextBox* m_telephone = nullptr;
    ui::TextBox* m_mobile = nullptr;
    ui::TextBox* m_place = nullptr;
    QTabWidget* m_pages = nullptr;
    QPushButton* m_saveButton = nullptr;
};

} // namespace velmora
