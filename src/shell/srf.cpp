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

    setBody(
        {
            choice("ComboBox1", "请选择输入法：")
                .labelNamed("Label1")
                .initiallyNone()
                .offers(names)
                .bindTo(m_inputMethods),
            buttonRow({pressedByEnter(button("BitBtn1", "确定", [this] { save(); })),
                       pressedByEscape(closeButton("BitBtn2"))}),
            label("注：软件重启后输入法设置生效！", "Label2", Tone::Hint),
        },
        340);
}

void TsrfForm::save()
{
    m_settings.setInputMethod(m_inputMethods->currentText().trimmed());
    accept();
}

} // namespace velmora
