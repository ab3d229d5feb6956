/*
 * Fills a fixed-size splash window, which accepts no focus, with a banner picture and shows it
 * while it is being constructed.
 */
#include "shell/splash.h"

#include "shell/banner.h"
#include "ui/dialog.h"

namespace velmora {

TsplashForm::TsplashForm()
    : QWidget(nullptr, Qt::SplashScreen | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName("splashForm");
    setFixedSize(500, 228);
    ui::fill(*this, banner("Image1"));
    ui::centreOnScreen(*this);
    ui::showAtOnce(*this);
}

} // namespace velmora
