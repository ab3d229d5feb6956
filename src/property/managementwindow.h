#pragma once

#include "property/detailpanel.h"
#include "property/listing.h"
#include "property/subjecteditor.h"
#include "report/layout.h"
#include "shell/khbmxx.h"

namespace velmora {

/// What the management windows of properties and of customers share: all records, the details of one, the records of
/// the other kind that match it, and the buttons that add, change, delete and print.
class ManagementWindow : public ui::Dialog {
    Q_OBJECT

public:
    void present();

signals:
    /// A record is deleted.
    void deleted();

protected:
    struct Setup {
        QString name;
        const DetailPanel::Terms& detail;
        Listing records;
        QString searchCaption;
        bool hasDealtBox;
        report::Table report;
        const Subject& matched;
        Listing matches;
        void (*match)(db::Dataset& matches, const db::Record& record);
    };

    ManagementWindow(TvelmoraDMForm& dm, const Rights& rights, const SubjectEditor& editor, TkhbmxxForm& viewer,
                     Setup setup);

    /// Empties the tabs, and fills them for the current row if there is one.
    void showSelection();

    /// Fills them for the current row, or leaves them as they are if its record has been deleted.
    void showCurrentRow();

private:
    virtual void add() = 0;
    virtual void modify() = 0;
    virtual void searchInDetail() = 0;
    virtual void viewMatch() = 0;
    virtual void showClickedRow() = 0;

    Setup m_setup;
    DetailPanel m_detail;
    ui::FilterBar* m_filterBar = nullptr;
};

} // namespace velmora
