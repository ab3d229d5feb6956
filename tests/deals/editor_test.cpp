/*
 * Drives the contract editor through signing, amending and splitting a commission, and compares
 * what the windows show with what the tables hold. A test stores its rows first, opens the editor,
 * works in the boxes, and tries a save that goes through or is refused. The expected dates and
 * numbers follow from the test clock, which stands at 2024-03-15 10:30:00 unless a test moves it.
 * Reading messages() also empties it, so a check covers just the messages since the one before.
 */
#include "deals/deals.h"

namespace velmora::test {

using ContractEditor = DealTest;

TEST_F(ContractEditor, StoresANewContractWithTheTotalsOfWhatWasTypedLast)
{
    // This registered customer has the number that the new contract will get. A new customer takes
    // the contract's number too, so the save must not mark this one as signed just because the
    // numbers match.
    office.addCustomer(contract);
    const Window editor = startSigning();
    EXPECT_THAT(editor.texts({"Edit7", "Label20", "DateEdit1", "GroupBox3"}),
                ElementsAre(contract, "元/月", "2025-03-15", "提成总额为0元由以下员工分享"));
    // Edit9 comes last so that it holds the focus at the save, which has to work out 1500 + 0 =
    // 1500 and 10% of it, 150, by itself. The emptied Edit8 and Edit10 are stored as 0.
    editor.fill({{"Edit8", ""}, {"Edit12", "10"}, {"Edit10", ""}, {"Edit9", "1500"}});
    editor.find("BitBtn4").setFocusPolicy(Qt::NoFocus); // The focus never leaves Edit9.
    save(editor);

    EXPECT_THAT(
        office.rows("select * from [签约信息]"),
        ElementsAre("出租|FC202403010001|滨江花园|陈建国|新客户|KH202403150001|周杰|136||无|中山路1号|"
                    "KH202403150001|0|一次性付款|1500|0|1500|10|150||王芳|住宅|85.5|2024-03-15|2025-03-15|2024-03"));
    EXPECT_THAT(
        office.rows("select * from [签约提成]"),
        ElementsAre("FC202403010001|王芳|KH202403150001|出租|1500|150|1|150|开发分成|2024-03-15 10:30:00|超级用户"));
    EXPECT_THAT(office.rows("select [当前状态] from [客户信息]"), ElementsAre("正常"));
    EXPECT_THAT(front().column("DBGrid1", "当前状态"), ElementsAre("已经成交"));
    EXPECT_THAT(front().column("DBGrid3", "合同编号"), ElementsAre(contract));
    EXPECT_THAT(mainForm().column("DBGrid1", "当前状态"), ElementsAre("已经成交"));
}

TEST_F(ContractEditor, NumbersAndDatesASaleByTheDayOfItsSave)
{
    // A year after 29 February 2024 is 28 February 2025, as 2025 has no leap day.
    now.setDate({2024, 2, 29});
    addContract("KH202403010007", {{"房源编号", "FC202401010001"}});
    const Window editor = startSigning();
    EXPECT_THAT(editor.texts({"Edit7", "DateEdit1"}), ElementsAre("KH202402290001", "2025-02-28"));
    editor.click("RadioButton1");
    EXPECT_EQ(editor.text("Label20"), "万元");
    EXPECT_FALSE(editor.isShown("DateEdit1"));

    // Midnight passes while the editor is open. The save numbers the contract anew for 1 March,
    // where 0007 is taken, so it becomes 0008, and the sale gets the day of signing as its expiry
    // date.
    now = now.addDays(1);
    save(editor);
    EXPECT_THAT(office.rows("select [合同编号],[交易类型],[签约日期],[合同到期日] from [签约提成]"
                            " join [签约信息] using ([合同编号])"),
                ElementsAre("KH202403010008|出售|2024-03-01|2024-03-01"));
}

TEST_F(ContractEditor, NeverNumbersAContractAsSharesThatAreStillStored)
{
    // A share without a contract. If the new contract took 0001 as well, 张伟 would appear to have a
    // part in it, so numbering has to look at both tables.
    addShare(contract, "张伟", {{"提成时间", "2024-03-15 09:00:00"}});
    const Window editor = startSigning();
    EXPECT_EQ(editor.text("Edit7"), "KH202403150002");
    save(editor);
    EXPECT_THAT(office.rows("select [合同编号],[员工编号] from [签约提成] order by 1"),
                ElementsAre("KH202403150001|张伟", "KH202403150002|王芳"));
}

TEST_F(ContractEditor, ChecksTheExpiryDateOfALettingAsItIsShownAndNotThatOfASale)
{
    const Window editor = startSigning();
    editor.type("DateEdit1", "2029-13-01");
    editor.click("RadioButton1");
    editor.click("RadioButton2");
    EXPECT_EQ(editor.text("DateEdit1"), "2029-13-01");
    // The second round shows that the refusal neither corrects the box nor lets the same text
    // through on another try.
    for (int save = 0; save < 2; ++save) {
        editor.click("BitBtn4");
        EXPECT_THAT(messages(), ElementsAre(error("到期日期不是有效的日期！")));
        EXPECT_EQ(editor.focused(), "DateEdit1");
        EXPECT_EQ(editor.text("DateEdit1"), "2029-13-01");
    }
    EXPECT_EQ(office.count("签约信息"), 0);

    // A sale has no expiry date to check, so the bad text is ignored and the signing day is
    // stored.
    editor.click("RadioButton1");
    save(editor);
    EXPECT_THAT(office.rows("select [租售],[合同到期日] from [签约信息]"), ElementsAre("出售|2024-03-15"));
}

TEST_F(ContractEditor, ShowsALongNameCutShortAndStoresItWhole)
{
    const QString name = "绿地香树花城国际公寓二期东区三号楼";
    office.execute("update [房源信息] set [物业名称]=:name", {{"name", name}});
    const Window editor = startSigning();
    // Rendering the window paints the labels before their tooltips are read. The name that does
    // not fit has itself as the tooltip, and Label30 has none.
    editor.widget().grab();
    EXPECT_EQ(editor.find("Label29").toolTip(), name);
    EXPECT_EQ(editor.find("Label30").toolTip(), "");
    save(editor);
    EXPECT_THAT(office.rows("select [物业名称] from [签约信息]"), ElementsAre(name));
}

TEST_F(ContractEditor, OpensOnlyWhereTheStateAndTheNumbersAllow)
{
    office.addProperty("FC202403010002", {{"当前状态", "已经失效"}});
    office.addProperty("FC202403010003", {{"当前状态", "已经成交"}});
    addContract("KH202403159999");
    logIn();
    const Window deals = open("N9");

    // The grid lists the highest number first. Row 0 is dealt, though no contract names it, and
    // asking to amend it brings no message. The expired property in row 1 can be neither amended
    // nor signed. Row 2 is free, but number 9999 of the day is taken, so signing fails there too.
    deals.click("SpeedButton2");
    deals.click("SpeedButton1");
    deals.doubleClickRow("DBGrid1", 1);
    deals.click("SpeedButton1");
    deals.clickRow("DBGrid1", 2);
    deals.click("SpeedButton1");
    EXPECT_THAT(messages(), ElementsAre(notice("此房源已签约！"), notice("此房源未签约！"), notice("此房源已签约！"),
                                        error("今天的合同编号已经用完（每天最多9999个），请明天再登记！")));
    EXPECT_EQ(front().name(), "cjglForm");
}

TEST_F(ContractEditor, FillsInTheTotalsAsEnterMovesThroughTheContract)
{
    const Window editor = startSigning();
    // Edit8 is filled last, so Enter starts from there. 1.005 rounds to a total of 1.01, and 50%
    // of this rounded total is 0.505, shown as 0.51; taken from 1.005 it would be 0.5025 and end
    // as 0.50.
    editor.fill({{"Edit9", "1.005"}, {"Edit10", ""}, {"Edit12", "50"}, {"Edit8", "1500"}});
    for (const char* next : {"ComboBox2", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "DateEdit1", "Edit14"}) {
        editor.press(Qt::Key_Return);
        EXPECT_EQ(editor.focused(), next);
    }
    EXPECT_THAT(editor.texts({"Edit10", "Edit11", "Edit13"}), ElementsAre("0.00", "1.01", "0.51"));
    EXPECT_THAT(editor.column("DBGrid1", "分成金额"), ElementsAre("0.51"));
}

TEST_F(ContractEditor, RefusesBadInputAtTheSave)
{
    const Window editor = startSigning();
    const struct {
        QString box;
        QString input;
        QString message;
        // A valid value put back after the case, so that the next one is refused for its own box
        // alone.
        QString mended = "1";
    } cases[]{
        {"DateEdit1", "2029-13-01", "到期日期不是有效的日期！", "2025-03-15"},
        {"Edit2", " ", "客户姓名不能为空！"},
        {"Edit3", " ", "联系手机和联系电话不能都为空！"},
        {"Edit6", " ", "联系地址不能为空！"},
        {"Edit8", "-1", "交易价格不能为负数！"},
        {"Edit8", "12345678901234567", "交易价格太大，无法精确保存！"},
        {"Edit9", "1.2.3", "客户佣金必须是有效的数字！"},
        {"Edit9", "10000000000000", "客户佣金太大，无法精确保存！"},
        {"Edit10", "0.1234567890123456", "业主佣金的位数太多，无法精确保存！"},
        {"Edit12", "nan", "提成比例必须是有效的数字！"},
        {"Edit12", "-10", "提成比例不能为负数！"},
        {"Edit12", "999999999999999", "提成比例太大，无法精确保存！"},
    };
    for (const auto& [box, input, message, mended] : cases) {
        editor.paste(box, input);
        editor.click("BitBtn4");
        // Refused before the question.
        EXPECT_THAT(messages(), ElementsAre(error(message)));
        EXPECT_EQ(editor.focused(), box);
        editor.type(box, mended);
    }
    // With the boxes mended the save reaches its question, and declining it must leave the table
    // empty.
    answersOk = false;
    editor.click("BitBtn4");
    EXPECT_THAT(messages(), ElementsAre(question("确定签约保存吗？")));
    EXPECT_EQ(office.count("签约信息"), 0);
}

TEST_F(ContractEditor, RefusesABadAmountOnceWhenItIsLeftAndCanStillBeCancelled)
{
    const Window editor = startSigning();
    editor.type("Edit9", "1..5");
    editor.press(Qt::Key_Return);
    // Pending events are run so that a second message, raised as the focus returns, would be seen.
    settle();
    EXPECT_THAT(messages(), ElementsAre(error("客户佣金必须是有效的数字！")));
    EXPECT_EQ(editor.focused(), "Edit9");

    editor.click("BitBtn5");
    EXPECT_FALSE(editor.isOpen());
}

TEST_F(ContractEditor, StoresNothingOfAFailedSaveAndKeepsItsInputs)
{
    office.addCustomer("KH202403020001");
    // 王芳 stands before 李强 in the split, so the contract and the first share may already be written
    // when the second is refused. All of it has to be undone, along with the states of the
    // property and the customer.
    refuseSharesOf("李强");
    const Window editor = startSigning();
    editor.click("SpeedButton1");
    front().click("BitBtn1");
    editor.fill({{"Edit9", "1000"}, {"Edit12", "10"}});
    changeShare(editor, 0, "60");
    addToSplit(editor, "李强", "40");

    editor.click("BitBtn4");
    EXPECT_THAT(messages(), ElementsAre(question("确定签约保存吗？"), error("数据库操作失败：full")));
    EXPECT_EQ(office.count("签约信息") + office.count("签约提成"), 0);
    EXPECT_THAT(office.rows("select [当前状态] from [房源信息] union all select [当前状态] from [客户信息]"),
                ElementsAre("正常状态", "正常"));
    EXPECT_THAT(window("cjglForm").column("DBGrid1", "当前状态"), ElementsAre("正常状态"));
    EXPECT_THAT(editor.rows("DBGrid1"), ElementsAre("1|王芳|60|60|开发分成", "2|李强|40|40|开发分成"));
    EXPECT_THAT(editor.texts({"ComboBox1", "Edit1", "Edit2", "Edit9", "Edit11", "Edit12", "Edit13"}),
                ElementsAre("已登记客户", "KH202403020001", "刘洋", "1000", "1000.00", "10", "100.00"));
    EXPECT_FALSE(editor.find("Edit1").isEnabled());

    office.execute("drop trigger fault");
    save(editor);
    EXPECT_THAT(office.rows("select [员工编号],[分成金额] from [签约提成]"), ElementsAre("王芳|60", "李强|40"));
}

TEST_F(ContractEditor, StoresNothingOfAFailedAmendment)
{
    addContract("KH202403100001");
    addShare("KH202403100001", "王芳", {{"分成比例", 0.6}, {"分成金额", 60}});
    addShare("KH202403100001", "李强", {{"分成比例", 0.4}, {"分成金额", 40}});
    const auto stored
        = [&] { return office.rows("select * from [签约信息]") + office.rows("select * from [签约提成]"); };
    const QStringList before = stored();
    refuseSharesOf("李强");
    const Window editor = startAmending();
    // The total doubles from 100 to 200, so the editor shows shares of 120 and 80 while the tables
    // keep 60 and 40.
    editor.type("Edit12", "20");
    editor.click("BitBtn4");
    EXPECT_THAT(messages(), ElementsAre(question("确定签约保存吗？"), error("数据库操作失败：full")));
    EXPECT_EQ(stored(), before);
    EXPECT_THAT(editor.rows("DBGrid1"), ElementsAre("1|王芳|60|120|开发分成", "2|李强|40|80|开发分成"));
}

TEST_F(ContractEditor, KeepsTheCustomerTypeInStepWithTheLockedNumber)
{
    office.addCustomer("KH202403020001");
    const Window editor = startSigning();
    const auto customer = [&] {
        const QString lock = editor.find("Edit1").isEnabled() ? "|open" : "|locked";
        return editor.texts({"ComboBox1", "Edit1", "Edit2", "Edit3"}).join('|') + lock;
    };

    editor.choose("ComboBox1", "已登记客户");
    // Choosing the type opens the customer list. Leaving it without a customer restores the former
    // type and what was typed.
    front().click("BitBtn2");
    EXPECT_EQ(customer(), "新客户|KH202403150001|周杰|136|open");

    editor.click("SpeedButton1");
    front().doubleClickRow("DBGrid1", 0);
    editor.click("SpeedButton1");
    front().close();
    EXPECT_EQ(customer(), "已登记客户|KH202403020001|刘洋|13700002222|locked");

    // Going back to a new customer clears the registered one's data and returns to the contract's
    // number.
    editor.choose("ComboBox1", "新客户");
    EXPECT_EQ(customer(), "新客户|KH202403150001|||open");
}

TEST_F(ContractEditor, KeepsTheSplitWithinAHundredPercent)
{
    const Window editor = startSigning();
    editor.fill({{"Edit9", "10000"}, {"Edit12", "10"}});
    changeShare(editor, 0, "33.3");
    addToSplit(editor, "李强", "33.3");

    // The window proposes what is left, 100 - 33.3 - 33.3 = 33.4, and this is also the most it
    // accepts: 33.41 is refused.
    editor.click("BitBtn1");
    const Window share = front();
    EXPECT_THAT(share.texts({"Edit2", "GroupBox1"}), ElementsAre("33.4", "提成总额为[1000.00元]，请设置分成比例"));
    share.click("BitBtn1");
    pickEmployee(share, "张伟");
    for (const char* percent : {"33.41", "3..", "33.4"}) {
        share.type("Edit2", percent);
        share.click("BitBtn1");
    }
    EXPECT_THAT(messages(), ElementsAre(error("分成员工不能为空！"), notice("设置分成比例不能超过33.4%！"),
                                        error("分成比例必须是有效的数字！")));

    // Doubling the rate raises the total to 2000, so 33.3% becomes 666 and 33.4% becomes 668.
    // Deleting the middle row leaves the numbers of the others, 1 and 3, and frees 33.3% for the
    // next share.
    editor.type("Edit12", "20");
    editor.clickRow("DBGrid1", 1);
    editor.click("BitBtn3");
    EXPECT_THAT(messages(), ElementsAre(question("删除后将不能恢复，确定删除吗？")));
    EXPECT_THAT(editor.rows("DBGrid1"), ElementsAre("1|王芳|33.3|666|开发分成", "3|张伟|33.4|668|开发分成"));
    EXPECT_EQ(editor.text("GroupBox3"), "提成总额为[2000.00元]由以下员工分享");
    editor.click("BitBtn1");
    EXPECT_EQ(front().text("Edit2"), "33.3");
}

TEST_F(ContractEditor, RefusesABadShareInItsOwnBox)
{
    const Window editor = startSigning();
    editor.fill({{"Edit9", "1000"}, {"Edit12", "10"}});
    editor.doubleClickRow("DBGrid1", 0);
    const Window share = front();
    // 1e2 is refused although it could be read as 100: an exponent is no valid input here.
    const std::pair<QString, QString> cases[]{
        {"3..", "分成比例必须是有效的数字！"},
        {"1e2", "分成比例必须是有效的数字！"},
        {"-5", "分成比例不能为负数！"},
        {"123456789012345678", "分成比例太大，无法精确保存！"},
        {"0.1234567890123456", "分成比例的位数太多，无法精确保存！"},
    };
    for (const auto& [input, message] : cases) {
        share.paste("Edit2", input);
        share.click("BitBtn1");
        EXPECT_THAT(messages(), ElementsAre(error(message))) << input.toStdString();
        EXPECT_EQ(share.focused(), "Edit2");
        share.find("BitBtn2").setFocus(); // Leaving the box says nothing more.
        settle();
        EXPECT_THAT(messages(), IsEmpty());
    }
    share.click("BitBtn2");
    EXPECT_THAT(editor.rows("DBGrid1"), ElementsAre("1|王芳|100|100|开发分成"));
}

TEST_F(ContractEditor, RefusesTheNegativeShareThatRoundedSharesLeave)
{
    addContract("KH202403100001");
    // Shares are stored as fractions of two decimals, so 33.5, 33.5 and 33 percent come back as
    // 34, 34 and 33. Their sum is 101, which leaves -1 for the next share.
    for (const double fraction : {0.34, 0.34, 0.33})
        addShare("KH202403100001", "王芳", {{"分成比例", fraction}});
    startAmending().click("BitBtn1");
    const Window share = front();
    pickEmployee(share, "李强");
    EXPECT_EQ(share.text("Edit2"), "-1");
    share.click("BitBtn1");
    EXPECT_THAT(messages(), ElementsAre(error("分成比例不能为负数！")));
}

TEST_F(ContractEditor, PaysItsOwnSplitWhateverAnotherCopyWritesIntoTheScratchTable)
{
    const Window editor = startSigning();
    // The table is changed after the editor has opened. Were it read again at the save, 张伟 would
    // be paid 5% of 100 instead of 王芳 the whole.
    office.execute("update [临时签约提成] set [员工编号]='张伟',[分成比例(%)]=5");
    editor.fill({{"Edit9", "1000"}, {"Edit12", "10"}});
    save(editor);
    EXPECT_THAT(office.rows("select [员工编号],[分成金额] from [签约提成]"), ElementsAre("王芳|100"));
}

TEST_F(ContractEditor, AmendsOnlyTheLatestContractAndKeepsWhatWasNotChanged)
{
    // The latest contract is stored between the two older ones, so neither the first nor the last
    // row inserted will do.
    addContract("KH202301050001");
    addContract("KH202402100001", {{"付款方式", "旧方式"}});
    addContract("KH202306010001");
    addShare("KH202301050001", "张伟");
    addShare("KH202402100001", "王芳", {{"分成比例", 0.07}, {"分成金额", 7}, {"分成说明", "旧说明"}});
    // The amount does not follow from the stored fraction: 33% of 100 would be 33. A share that is
    // not touched must keep its 33.3.
    addShare("KH202402100001", "李强", {{"分成比例", 0.33}, {"分成金额", 33.3}});

    const Window editor = startAmending();
    EXPECT_THAT(editor.texts({"Edit7", "Edit11", "GroupBox3"}),
                ElementsAre("KH202402100001", "1000", "提成总额为[100.00元]由以下员工分享"));
    EXPECT_THAT(editor.rows("DBGrid1"), ElementsAre("1|王芳|7|7|旧说明", "2|李强|33|33.3|开发分成"));
    // Visiting a box without changing it must not recalculate the amounts.
    editor.click("Edit9");
    changeShare(editor, 0, "8");
    save(editor);

    // Saving renews the signing day, its month and the time of the shares, while the expiry date
    // and the payment method stay as stored.
    EXPECT_THAT(office.rows("select [合同编号],[付款方式],[签约日期],[签约月份],[合同到期日] from [签约信息]"
                            " where [签约日期]>'2024-01-01'"),
                ElementsAre("KH202402100001|旧方式|2024-03-15|2024-03|2025-02-10"));
    EXPECT_THAT(office.rows("select [合同编号],[员工编号],[分成金额],[分成说明],[提成时间] from [签约提成]"),
                ElementsAre("KH202301050001|张伟|100|开发分成|2024-03-10 09:00:00",
                            "KH202402100001|王芳|8|旧说明|2024-03-15 10:30:00",
                            "KH202402100001|李强|33.3|开发分成|2024-03-15 10:30:00"));
}

TEST_F(ContractEditor, ACustomerWhomNoContractNamesAnyMoreIsSignedNoLonger)
{
    office.addCustomer("KH202403020001", {{"客户姓名", "甲"}});
    office.addCustomer("KH202403020002", {{"客户姓名", "乙"}, {"当前状态", "已签约"}});
    // This contract for another property is what keeps 乙 signed at the end.
    addContract("KH202402010001",
                {{"房源编号", "FC202402010001"}, {"客户类型", "已登记客户"}, {"客户编号", "KH202403020002"}});
    const auto states = [this] { return office.rows("select [客户姓名],[当前状态] from [客户信息] order by 1"); };
    const auto pick = [](const Window& editor, const QString& name) {
        editor.click("SpeedButton1");
        front().type("Edit1", name);
        front().click("BitBtn1");
    };
    // The editor reopens as the same window, so the handle from startSigning serves for it again.
    const auto amend = [] {
        window("cjglForm").click("SpeedButton2");
        return front();
    };

    const Window editor = startSigning();
    pick(editor, "甲");
    save(editor);
    EXPECT_THAT(states(), ElementsAre("乙|已签约", "甲|已签约"));

    // Given back only with the contract that no longer names him.
    refuseSharesOf("王芳");
    pick(amend(), "乙");
    editor.click("BitBtn4");
    EXPECT_THAT(messages(), ElementsAre(question("确定签约保存吗？"), error("数据库操作失败：full")));
    EXPECT_THAT(states(), ElementsAre("乙|已签约", "甲|已签约"));
    office.execute("drop trigger fault");
    save(editor);
    EXPECT_THAT(states(), ElementsAre("乙|已签约", "甲|正常"));

    // Another contract still names 乙.
    amend().choose("ComboBox1", "新客户");
    editor.fill({{"Edit2", "周杰"}, {"Edit3", "136"}, {"Edit6", "中山路1号"}});
    save(editor);
    EXPECT_THAT(states(), ElementsAre("乙|已签约", "甲|正常"));
    // The first contract shows the name 周杰 because addContract filled it in; the number ties it to
    // 乙.
    EXPECT_THAT(office.rows("select [客户类型],[客户编号],[客户姓名] from [签约信息] order by [合同编号]"),
                ElementsAre("已登记客户|KH202403020002|周杰", "新客户|KH202403150001|周杰"));
}

TEST_F(ContractEditor, MasksARegisteredCustomersContactDataForAnOperatorWithoutTheRightAndStoresItWhole)
{
    office.addCustomer(
        "KH202403020001",
        {{"客户姓名", "甲"}, {"联系手机", "13911112222"}, {"联系电话", "86005678"}, {"联系地址", "花园路"}});
    // The names passed here are the functions the operator is refused.
    office.addOperator("小张", {"保密信息"});
    logIn("小张");
    const QStringList customer{"Edit1", "Edit2", "Edit3", "Edit4", "Edit6"};
    open("N9").click("SpeedButton1");
    const Window editor = front();
    editor.click("SpeedButton1");
    EXPECT_EQ(front().layout("DBGrid1").join(' '), "客户编号:90 当前状态:64 客户姓名:64 登记日期:64 置业顾问:64");
    front().click("BitBtn1");
    // The boxes show stars while the real data has to reach the table, so a save that took the
    // text of the boxes would store the stars.
    EXPECT_THAT(editor.texts(customer), ElementsAre("KH202403020001", "甲", "******", "******", "******"));
    EXPECT_FALSE(editor.find("Edit4").isEnabled());
    save(editor);
    EXPECT_THAT(office.rows("select [客户编号],[客户姓名],[联系手机],[联系电话],[联系地址] from [签约信息]"),
                ElementsAre("KH202403020001|甲|13911112222|86005678|花园路"));

    window("cjglForm").click("SpeedButton2");
    EXPECT_THAT(editor.texts(customer), ElementsAre("KH202403020001", "甲", "******", "******", "******"));
    // What he types for a new customer is his to see.
    editor.choose("ComboBox1", "新客户");
    editor.fill({{"Edit2", "周杰"}, {"Edit3", "136"}, {"Edit6", "中山路1号"}});
    EXPECT_THAT(editor.texts(customer), ElementsAre("KH202403150001", "周杰", "136", "", "中山路1号"));
    save(editor);
    EXPECT_THAT(office.rows("select [客户编号],[客户姓名],[联系手机],[联系电话],[联系地址] from [签约信息]"),
                ElementsAre("KH202403150001|周杰|136||中山路1号"));
}

} // namespace velmora::test
