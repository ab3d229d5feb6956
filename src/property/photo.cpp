/*
 * Shows one picture in a dialog that fits it. present() sets the picture before it opens the
 * dialog, because place() takes the window's size from it.
 */
#include "property/photo.h"

#include "ui/messages.h"

#include <QScreen>

namespace velmora {

using namespace ui;

TphotoForm::TphotoForm()
    : Dialog("photoForm", "房产图片")
    , m_picture(new PictureBox("Image1"))
{
    fill(*this, m_picture);
    setMinimumSize(120, 80);
}

void TphotoForm::present(const QImage& photo)
{
    m_picture->setPicture(photo);
    showModal();
}

void TphotoForm::place()
{
    // The main window's frame tells how much a frame takes.
    const QWidget& hub = *mainWindow();
    const QSize frame = hub.frameSize() - hub.size();
    const QRect screen = hub.screen()->availableGeometry();

    QSize outer = m_picture->picture().size();
    // Only a picture that exceeds the screen in some direction is scaled: 4000 x 3000 on 1920 x
    // 1080 becomes 1440 x 1080.
    if (outer.boundedTo(screen.size()) != outer)
        outer.scale(screen.size(), Qt::KeepAspectRatio);
    // Half of what the main window is larger by becomes the offset from the corner; a picture
    // larger than it gets 0, never a negative offset.
    const QSize around = (hub.frameSize() - outer).expandedTo({0, 0});
    resize(outer - frame);
    move(screen.topLeft() + QPoint(around.width() / 2, around.height() / 2));
}

} // namespace velmora
