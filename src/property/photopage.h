#pragma once

#include "property/photo.h"

namespace velmora {

/// The five photos of a property, with a preview of one. Only their paths are stored.
class PhotoPage : public QWidget {
public:
    explicit PhotoPage(TphotoForm& fullSize);

    void clearPreview();

private:
    ui::Items photoLine(int number);
    void browse(ui::TextBox& path);
    void preview(const QString& path);
    void forget(ui::TextBox& path);
    void enlarge();

    TphotoForm& m_fullSize;
    ui::PictureBox* m_preview;
    QString FPhotoPath; // Of the picture in the preview.
};

} // namespace velmora
