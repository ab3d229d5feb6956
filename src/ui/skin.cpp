/*
 * Sets the look of the whole application in one call, and marks single controls with tones. The
 * look comes in layers: a proxy style over Fusion, a palette, a font, and a style sheet on top of
 * them. A tone is a word stored in a control's "tones" property, and the sheet's selectors match
 * those words, so setTone() and the sheet must agree on the spelling.
 */
#include "ui/skin.h"

#include "ui/icons.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>
#include <QWidget>

// Resources of a static library are linked only when named, and that must happen outside any namespace.
static void linkSkin()
{
    Q_INIT_RESOURCE(skin);
}

namespace velmora::ui {

namespace {

// Selectors with # go by object name, so renaming such a widget loses its look. A selector with ~=
// matches one word of the "tones" list, so several tones can apply to one control. Where two of
// them set the same property with equal weight, the later rule wins: a control that is both
// "heading" and "large" is 16px high, not 22px. Colours that the palette also holds, such as
// #1d6a96 and #f3f6f9, have to be changed in both places.
constexpr auto styleSheet = R"(
QPushButton {
    min-width: 52px; padding: 4px 10px; border: 1px solid #b9c7d1; border-radius: 3px; background: white;
}
QPushButton:hover, QPushButton:focus { border-color: #1d6a96; background: #eaf3f9; outline: none; }
QPushButton:pressed { background: #d3e5f1; }

QToolButton { padding: 2px 4px; border: 1px solid transparent; border-radius: 3px; }
QToolButton:hover { border-color: #a9c8dc; background: #dcebf5; }
QToolButton:pressed { background: #c6deee; }
QToolButton:focus { border-color: #1d6a96; }

QLineEdit, QPlainTextEdit { border: 1px solid #b9c7d1; border-radius: 2px; background: white; }
QLineEdit { padding: 1px 2px; min-height: 20px; lineedit-password-character: 42; }
QLineEdit:focus, QPlainTextEdit:focus { border-color: #1d6a96; }
QLineEdit[readOnly="true"], QLineEdit:disabled, QPlainTextEdit[readOnly="true"] { background: #f8fafc; }
QLineEdit:disabled { color: #56646e; }
QAbstractSpinBox QLineEdit { padding: 0; min-height: 0; border: none; }
QComboBox, QAbstractSpinBox { min-height: 22px; }
QComboBox { padding: 0 2px; border: 1px solid #b9c7d1; border-radius: 2px; background: white; }
QComboBox:focus { border-color: #1d6a96; }
QComboBox::drop-down { width: 18px; border: none; }
QComboBox::down-arrow { image: url(:/ui/down-arrow.svg); width: 10px; height: 6px; }
QComboBox:!editable:focus { background: #eaf3f9; }
QComboBox:disabled { background: #f8fafc; color: #56646e; }

QGroupBox { margin-top: 9px; padding-top: 6px; border: 1px solid #d0dae1; border-radius: 4px; }
QGroupBox[untitled="true"] { margin-top: 0; padding-top: 0; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 3px; color: #1d6a96; }

QTabWidget::pane { top: -1px; border: 1px solid #d0dae1; background: #f3f6f9; }
QTabBar::tab { padding: 4px 16px; border: 1px solid transparent; border-top: 2px solid transparent; color: #56646e; }
QTabBar::tab:hover { color: #1d6a96; }
QTabBar::tab:selected { border-color: #1d6a96 #d0dae1 #f3f6f9 #d0dae1; background: #f3f6f9; color: #1d6a96; }
QTabBar::tab:selected:focus { text-decoration: underline; }

QTableView, QTreeView { border: 1px solid #c5d1da; background: white; }
QTableView:focus, QTreeView:focus, QPlainTextEdit[tones~="plain"]:focus { border-color: #1d6a96; }
QTreeView::item { height: 20px; }
QHeaderView { background: #e8eff4; }
QHeaderView::section, QTableCornerButton::section {
    padding: 2px 0; border: none; border-right: 1px solid #c5d1da; border-bottom: 1px solid #c5d1da;
    background: #e8eff4;
}

QToolBar { padding: 2px 6px; spacing: 2px; border: none; border-bottom: 1px solid #c5d1da;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 white, stop: 1 #e2edf4); }
QMenuBar { background: white; }
QStatusBar { border-top: 1px solid #c5d1da; background: #e8eff4; }
QStatusBar::item { border: none; border-right: 1px solid #c5d1da; }

#fcOutlookBar1, #fcOutlookBar1 QScrollArea, #fcOutlookBar1 QScrollArea > * > * { border: none; background: white; }
#fcOutlookBar1 QPushButton { padding: 5px; border: none; border-bottom: 1px solid #c5d1da; border-radius: 0;
    background: #e2edf4; }
#fcOutlookBar1 QPushButton:hover { background: #d3e5f1; }
#fcOutlookBar1 QPushButton:checked { background: #1d6a96; color: white; }
#fcOutlookBar1 QPushButton:focus { text-decoration: underline; }

QScrollArea#QRPreview1 { background: #3f7d57; }
#ysgcForm { background: #f4f8f4; border: 1px solid green; }
#ysgcForm > #Panel1 { border: none; border-bottom: 1px solid green; background: #c0dcc0; color: green; font-size: 22px; font-weight: bold; }

*[tones~="key"] { color: navy; }
*[tones~="value"] { color: blue; }
*[tones~="warning"], *[tones~="total"], *[tones~="heading"] { color: #d01818; }
*[tones~="total"] { font-weight: bold; }
*[tones~="heading"] { font-size: 22px; font-weight: bold; }
*[tones~="large"] { font-size: 16px; }
*[tones~="link"] { color: #d01818; text-decoration: underline; }
*[tones~="hint"] { color: #6b7983; }
*[tones~="band"] { border-radius: 3px; background: #e8eff4; }
QPlainTextEdit[tones~="tip"] { background: #ffffe1; }
QPlainTextEdit[tones~="plain"] { border-color: transparent; background: white; }
QLineEdit[tones~="focus"]:focus { background: rgb(0, 255, 255); color: rgb(0, 0, 255); }
)";

/// Fusion, with Qt's own boxes kept as plain as ours.
class Style : public QProxyStyle {
public:
    Style()
        : QProxyStyle("Fusion")
    {
    }

    // For all three hints 0 is a choice, not a lack of one: no popup laid over the combo box, no
    // icons on the buttons of a dialog's button box, and the Windows order of those buttons. Every
    // other hint goes on to Fusion.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        // A list drops down below its box, and 确定 comes before 取消.
        if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_DialogButtonLayout)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
};

// The two colours given to the constructor are those of buttons and of windows; Qt derives the
// remaining roles from them, and the lines below replace the ones that matter here. PictureBox
// paints its empty state with Midlight and PlaceholderText.
QPalette palette()
{
    QPalette palette(QColor(0xfb, 0xfc, 0xfd), QColor(0xf3, 0xf6, 0xf9));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0x1c, 0x28, 0x30));
        // Has to follow the line above, which sets the role for all groups, the disabled one
        // included.
        palette.setColor(QPalette::Disabled, role, QColor(0x8c, 0x98, 0xa1));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0xe2, 0xe9, 0xef));
    palette.setColor(QPalette::PlaceholderText, QColor(0x6b, 0x79, 0x83));
    palette.setColor(QPalette::Highlight, QColor(0x1d, 0x6a, 0x96));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

void speakChinese()
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    // Installing a translator does not hand over its ownership, so the application is its parent
    // and keeps it alive after this function returns. If no file is found it is never installed,
    // and Qt's own texts stay untranslated.
    auto* translator = new QTranslator(qApp);
    if (translator->load(chinese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

// Needs an existing QApplication, since the translator, the style and the sheet are all attached
// to it.
void applySkin()
{
    // 9 points, in the pixels that column widths are given in. Both families have half-width digits.
    QFont font(QStringList{"宋体", "Noto Sans Mono CJK SC"});
    // At 96 dots per inch, 9 points are 9 * 96 / 72 = 12 pixels. A size in pixels does not grow
    // with the screen's logical resolution.
    font.setPixelSize(12);

    speakChinese();
    linkSkin();
    // The application takes ownership of the style.
    QApplication::setStyle(new Style);
    QApplication::setPalette(palette());
    QApplication::setFont(font);
    qApp->setStyleSheet(styleSheet);
    QApplication::setWindowIcon(iconFor("房源管理"));
}

void setTone(QWidget& control, Tone tone)
{
    // In the order of Tone, whose value is the index: Tone::Total is 3, and names[3] is "total". A
    // new tone needs its word at the same position here and a rule in the sheet.
    static const QStringList names{"key",  "value", "warning", "total", "heading", "large",
                                   "link", "hint",  "tip",     "band",  "plain",   "focus"};
    // Appends to the words already there: Total and then Large give "total" and "large", which is
    // red, bold and 16px. Qt does not match the sheet again when a property changes, so a tone set
    // after the control has been polished would not show.
    control.setProperty("tones", control.property("tones").toStringList() << names[int(tone)]);
}

} // namespace velmora::ui
