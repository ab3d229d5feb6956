/*
 * Offers five lines for photo paths beside one shared preview. The lines hold paths, not pictures,
 * so a file is read again each time it is previewed or enlarged. FPhotoPath remembers which file
 * the preview shows: enlarge opens that one, and forget uses it to tell whether the preview has to
 * go too.
 */
#include "property/photopage.h"

#include "os/folders.h"
#include "ui/messages.h"

#include <QFileInfo>

namespace velmora {

using namespace ui;

namespace {

QImage readPhoto(const QString& path)
{
    const auto photo = readPicture(path);
    // Relies on stopWithError not returning, since the result is dereferenced right after it.
    if (!photo)
        stopWithError("无法显示图片 " + path + "\n文件已损坏、太大，或者不是图片。");
    return *photo;
}

} // namespace

PhotoPage::PhotoPage(TphotoForm& fullSize)
    : m_fullSize(fullSize)
    , m_preview(new PictureBox("Image1", "（图像预览）"))
{
    m_preview->setFixedSize(224, 168);
    on(*m_preview, &PictureBox::doubleClicked, [this] { enlarge(); });
    const Item paths = column({
        form({photoLine(1), photoLine(2), photoLine(3), photoLine(4), photoLine(5)}),
        label("提示：点浏览添加或修改照片，双击照片看放大效果。", {}, Tone::Warning),
    });
    fill(*this, row({grow(paths), panel("Panel3", m_preview)}));
}

Items PhotoPage::photoLine(int number)
{
    const auto numbered = [](const char* text, int n) { return text + QString::number(n); };
    TextBox& path = text(numbered("Edit", 22 + number), QString::number(number) + '.', numbered("照片", number),
                         numbered("zp", number));
    path.readOnly()
        .followedBy(flatButton(numbered("SpeedButton", 2 + 2 * number), "浏览", [this, &path] { browse(path); }))
        .followedBy(
            flatButton(numbered("SpeedButton", 3 + 2 * number), "预览", [this, &path] { preview(path.text()); }))
        .followedBy(flatButton(numbered("SpeedButton", 13 + number), "清除", [this, &path] { forget(path); }));
    return {path};
}

void PhotoPage::clearPreview()
{
    m_preview->setPicture({});
    FPhotoPath.clear();
}

void PhotoPage::browse(TextBox& path)
{
    path.setText(chooseFile({
        .folder = os::documentsFolder(),
        .filter = "所有图片 (*.jpg *.jpeg *.bmp *.ico);;JPEG 图片 (*.jpg *.jpeg);;位图 (*.bmp);;图标 (*.ico)",
        .previewsPictures = true,
    }));
    preview(path.text());
}

void PhotoPage::preview(const QString& path)
{
    if (path.isEmpty())
        stopWithNotice("请选择图片路径！");
    if (!QFileInfo(path).isFile())
        stopWithNotice("图片路径不存在！");
    // The path is remembered only once the picture has been read, so after a failure the preview
    // and FPhotoPath still belong together.
    m_preview->setPicture(readPhoto(path));
    FPhotoPath = path;
}

void PhotoPage::forget(TextBox& path)
{
    // Has to compare before the line is cleared. The preview stays if it shows the photo of
    // another line.
    if (FPhotoPath == path.text())
        clearPreview();
    path.clear();
}

void PhotoPage::enlarge()
{
    // Checked again because the file may have gone since it was previewed. A double click on an
    // empty preview ends here as well, as an empty path is no file.
    if (!QFileInfo(FPhotoPath).isFile())
        stopWithNotice("该房产图片不存在！");
    m_fullSize.present(readPhoto(FPhotoPath));
}

} // namespace velmora
