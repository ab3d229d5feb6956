#include "shell/banner.h"

// Resources of a static library are linked only when named, and that must happen outside any namespace.
static void linkPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace velmora {

ui::PictureBox& banner(const QString& name)
{
    linkPictures();
    auto* box = new ui::PictureBox(name);
    box->setPicture(QImage(":/splash.jpg"));
    return *box;
}

} // namespace velmora
