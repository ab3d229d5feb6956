#pragma once

#include "ui/dialog.h"
#include "ui/picture.h"

namespace velmora {

/// Shows a photo at its own size, as far as the screen allows.
class TphotoForm : public ui::Dialog {
public:
    TphotoForm();

    void present(const QImage& photo);

private:
    void place() override;

    ui::PictureBox* m_picture;
};

} // namespace velmora
