#include "support/program.h"

namespace velmora::test {

using PropertyEditor = ProgramTest;

TEST_F(PropertyEditor, StoresANewPropertyAndPutsItOnTopOfTheDesktop)
{
    office.addEmployee("001", "王芳");
    office.addProperty("FC202403150041");
    const Window desktop = logIn();

    const Window editor = open("ToolButton1");
    pickEmployee(editor, "王芳");
    editor.fill({{"Edit3", " 翠湖苑 "},
                 {"Edit6", "2"},
                 {"Edit11", "18"},
                 {"Edit12", "5"},
                 {"CheckBox2", "1"},
                 {"Edit17", "85.5"},
                 {"Edit19", "赵敏"},
                 {"Edit21", "13900003333"},
                 {"Edit22", "2栋301"}});
    editor.click("BitBtn1");

    EXPECT_FALSE(editor.isOpen());
    EXPECT_THAT(
        office.rows("select [房源编号],[登记日期],[物业名称],[户型结构],[楼层/层高],[出租价格],[出售价格(万元)],"
                    "[联系电话],[租售状态] from [房源信息] where [业主姓名]='赵敏'"),
        ElementsAre("FC202403150042|2024-03-15|翠湖苑|2室0厅0卫0阳|5/18|0|85.5||出售"));
    EXPECT_THAT(desktop.column("DBGrid1", "房源编号"), ElementsAre("FC202403150042", "FC202403150041"));
}

} // namespace velmora::test
