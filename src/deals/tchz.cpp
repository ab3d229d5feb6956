#include "deals/tchz.h"

#include "deals/sharebar.h"
#include "deals/summary.h"
#include "deals/tchzreport.h"
#include "shell/printing.h"
#include "ui/grid.h"
#include "ui/lists.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScopeGuard>

namespace velmora {

using namespace ui;

TtchzForm::TtchzForm(TvelmoraDMForm& dm)
    : Dialog("tchzForm", "提成汇总")
    , m_dm(dm)
{
    const auto print = [this] { PrintWithPeriod(TtchzreportForm(), m_dm.ADODS_tchz, "统计日期：", *m_bar); };
    Grid& sums = grid("DBGrid1", dm.ADODS_tchz, {90, 80, 80, 80, 80, 80, 80, 90, 80, 95});
    Grid& contracts = grid("DBGrid2", dm.ADOQ_tchzmx, {90, 50, 90, 70, 65, 90, 65, 65, 50, 65, 65, 70});
    setBody(
        {
            toolBar("Panel1", {toolButton("SpeedButton2", "打印", print), exitButton("SpeedButton3")}),
            shareBar([this] { rebuild(); }).bindTo(m_bar),
            splitter("Splitter1", sums.onClick([this] { showContracts(); }),
                     group("GroupBox1", "员工签约明细", contracts), 240),
        },
        QSize(912, 600));
}

void TtchzForm::present()
{
    fields().reset();
    m_bar->apply();
    emptyCommissionSummary(m_dm);
    m_dm.ADODS_tchz.open();
    showContracts();
    showModal();
}

void TtchzForm::rebuild()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QScopeGuard restoreCursor(&QGuiApplication::restoreOverrideCursor);

    // A period that is refused leaves the sums and the contracts as they were.
    const Period period = m_bar->apply();
    // After a failure, the last result must not pass for that of the new period.
    m_dm.ADODS_tchz.close();
    showContracts();
    // The scratch table is read back before another running copy of the program can write its own sums there.
    m_dm.mainADOC.transaction([this, &period] {
        rebuildCommissionSummary(m_dm, period, Fields(*m_bar).filter());
        m_dm.ADODS_tchz.open();
    });
    showContracts();
}

void TtchzForm::showContracts()
{
    const auto employee = m_dm.ADODS_tchz.current();
    // The contracts of the period that the sums were added up over, whatever is typed in the boxes since.
    db::Values parameters = m_bar->appliedParameters();
    parameters["ygbh"] = employee ? employee->value("员工编号") : noKey;
    m_dm.ADOQ_tchzmx.open(parameters);
}

} // namespace velmora
