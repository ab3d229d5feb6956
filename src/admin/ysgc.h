#pragma once

#include "ui/guard.h"

#include <QLabel>

namespace velmora {

/// Asks the user to wait while the data file is being worked on.
class TysgcForm : public QWidget {
public:
    TysgcForm();

    /// Stands over the window in front for as long as `work` runs, however that ends.
    void showDuring(const QString& caption, const QString& text, const ui::Handler& work);

private:
    QLabel& m_text;
};

} // namespace velmora
