/*
 * Loads a picture from disk, refusing one that is too large before decoding it, and paints a
 * picture or a caption over a whole widget. Painting keeps a copy scaled to the screen's pixels
 * and makes it anew only when its size no longer fits.
 */
#include "ui/picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace velmora::ui {

std::optional<QImage> readPicture(const QString& path)
{
    // Decoded, a larger picture is beyond Qt's allocation limit; asking first spares the attempt.
    constexpr qint64 mostPixels = 64'000'000;
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Multiplied in 64 bits: 8000 by 8000 still passes, 8001 by 8000 does not. An unknown size is
    // -1 by -1, which passes as 1 and leaves the verdict to read().
    if (qint64(reader.size().width()) * reader.size().height() > mostPixels)
        return std::nullopt;
    const QImage picture = reader.read();
    return picture.isNull() ? std::nullopt : std::optional(picture);
}

PictureBox::PictureBox(const QString& name, QString caption)
    : m_caption(std::move(caption))
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PictureBox::setPicture(QImage picture)
{
    m_picture = std::move(picture);
    // Otherwise a new picture in a box of unchanged size would show the old scaled copy.
    m_scaled = {};
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull()) {
        painter.fillRect(rect(), palette().midlight());
        painter.setPen(palette().placeholderText().color());
        painter.drawText(rect(), Qt::AlignCenter, m_caption);
        return;
    }
    if (const QSize pixels = size() * devicePixelRatio(); m_scaled.size() != pixels)
        m_scaled = m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(rect(), m_scaled);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent*)
{
    emit doubleClicked();
}

} // namespace velmora::ui
