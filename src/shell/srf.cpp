/*
 * Offers the names of the input methods found on the system and stores the chosen one in the
 * settings.
 */
#include "shell/srf.h"

#include "os/inputmethods.h"

namespace velmora {

using namespace ui;

TsrfForm::TsrfForm(os::Settings& settings)
    : Dialog("srfForm", "设置输入法")
    , m_settings(settings)
{
    QStringList names;
    for (const os::InputMethod& method : os::inputMethods())
        names << method.name;

    // The items are collected first, because the warning may still have to go in before the body
    // is set.
    Items body{
        choice("ComboBox1", "请选择输入法：").labelNamed("Label1").initiallyNone().offers(names).bindTo(m_inputMethods),
        buttonRow(
            {pressedByEnter(button("BitBtn1", "确定", [this] { save(); })), pressedByEscape(closeButton("BitBtn2"))}),
        label("注：软件重启后输入法设置生效！", "Label2", Tone::Hint),
    };
    // Position 1 puts the warning between the choice and the button row.
    if (names.isEmpty())
        body.insert(body.begin() + 1,
                    label("没有找到 Fcitx 5 的输入法。请先安装并启动 Fcitx 5，再来设置。", "Label3", Tone::Warning));
    setBody(body, 340);
}

void TsrfForm::save()
{
    m_settings.setInputMethod(m_inputMethods->currentText().trimmed());
    accept();
}

} // namespace velmora
