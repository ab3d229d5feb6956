#pragma once

#include <QWidget>

namespace velmora {

/// The picture that stands on the screen from the start until the first login.
class TsplashForm : public QWidget {
public:
    /// Shows itself at once.
    TsplashForm();
};

} // namespace velmora
