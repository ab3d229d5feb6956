/*
 * Gives a test an office with known staff and one property, and the steps that work on its deals.
 * addContract and addShare write rows straight into the tables and leave the property's state
 * alone, while startSigning and startAmending log in and hand back the editor window. The split
 * and save helpers then work on that window through its buttons. Rows that a window should show on
 * opening are therefore stored before the step that logs in.
 */
#pragma once

#include "support/program.h"

namespace velmora::test {

/// An office with three employees and one property on offer, and the steps of a deal.
class DealTest : public ProgramTest {
protected:
    static constexpr auto property = "FC202403010001";
    static constexpr auto contract = "KH202403150001";

    DealTest()
    {
        office.addEmployee("001", "王芳", "13800000001");
        office.addEmployee("002", "李强", "13800000002");
        office.addEmployee("003", "张伟");
        office.addProperty(property);
    }

    /// A stored letting, signed on the day in its number.
    void addContract(const QString& number, db::Values differences = {})
    {
        const QDate day = QDate::fromString(number.mid(2, 8), u"yyyyMMdd");
        // Values the caller passed stay, since these defaults fill in just the keys that are
        // absent. KH202403150001 is thus signed on 2024-03-15 and runs to 2025-03-15.
        differences.insert({
            {"合同编号", number},
            {"签约日期", day},
            {"签约月份", day.toString(u"yyyy-MM")},
            {"租售", "出租"},
            {"房源编号", property},
            {"物业名称", "滨江花园"},
            {"业主姓名", "陈建国"},
            {"客户类型", "新客户"},
            {"客户编号", number},
            {"客户姓名", "周杰"},
            {"联系手机", "136"},
            {"联系地址", "中山路1号"},
            {"付款方式", "月付"},
            {"客户佣金", 1000},
            {"业主佣金", 0},
            {"佣金总额", 1000},
            {"提成比例", 10},
            {"提成总额", 100},
            {"置业顾问", "王芳"},
            {"合同到期日", day.addYears(1)},
        });
        office.insert("签约信息", differences);
    }

    // The fraction and the amount are independent defaults: a caller who passes a fraction of 0.34
    // alone still stores an amount of 100.
    void addShare(const QString& number, const QString& employee, db::Values differences = {})
    {
        differences.insert({
            {"合同编号", number},
            {"员工编号", employee},
            {"房源编号", property},
            {"交易类型", "出租"},
            {"此单佣金", 1000},
            {"此单总提成", 100},
            {"分成比例", 1},
            {"分成金额", 100},
            {"分成说明", "开发分成"},
            {"提成时间", "2024-03-10 09:00:00"},
        });
        office.insert("签约提成", differences);
    }

    /// Makes every insert of a share of the employee fail with "full", until the trigger "fault" is dropped.
    void refuseSharesOf(const QString& employee)
    {
        // In SQLite, an abort undoes the failing statement and leaves an open transaction open, so
        // rows written before it vanish only if the program rolls back.
        office.execute("create trigger fault before insert on [签约提成] when new.[员工编号]='" + employee
                       + "' begin select raise(abort, 'full'); end");
    }

    /// Logs in, and opens the editor on a new contract whose required boxes are filled.
    Window startSigning()
    {
        logIn();
        open("N9").click("SpeedButton1");
        Window editor = front();
        editor.fill({{"Edit2", "周杰"}, {"Edit3", "136"}, {"Edit6", "中山路1号"}});
        return editor;
    }

    Window startAmending()
    {
        // An amendment is refused on a property that is not in this state, and addContract does
        // not set it.
        office.execute("update [房源信息] set [当前状态]='已经成交'");
        logIn();
        open("N9").click("SpeedButton2");
        return front();
    }

    static void addToSplit(const Window& editor, const QString& employee, const QString& percent)
    {
        editor.click("BitBtn1");
        const Window share = front();
        pickEmployee(share, employee);
        share.type("Edit2", percent);
        share.click("BitBtn1");
    }

    static void changeShare(const Window& editor, int row, const QString& percent)
    {
        editor.doubleClickRow("DBGrid1", row);
        const Window share = front();
        share.type("Edit2", percent);
        share.click("BitBtn1");
    }

    // Expects the confirming question as the sole message, so a test must read earlier messages
    // before it calls this.
    void save(const Window& editor)
    {
        editor.click("BitBtn4");
        EXPECT_THAT(messages(), ElementsAre(question("确定签约保存吗？")));
        EXPECT_FALSE(editor.isOpen());
    }
};

} // namespace velmora::test
