#pragma once

class QWidget;

namespace velmora::ui {

/// Gives the whole program its look, its font and Chinese texts in Qt's own dialogs.
void applySkin();

/// How a control stands out from the others.
enum class Tone {
    Key,     ///< Navy: the number of a record.
    Value,   ///< Blue.
    Warning, ///< Red.
    Total,   ///< Red and bold.
    Heading, ///< Large and red.
    Large,   ///< Somewhat larger.
    Link,    ///< Red and underlined.
    Hint,    ///< Grey.
    Tip,     ///< On a tool tip's background.
    Band,    ///< The background of a tool bar or a filter bar.
    Plain,   ///< Without a frame.
    Focus    ///< Cyan with blue text while it has the focus.
};

/// Tones add up. Set them before the control is first shown.
void setTone(QWidget& control, Tone tone);

} // namespace velmora::ui
