#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

namespace velmora::ui {

/// Nothing if the file is missing, damaged, no picture, or too large to hold.
std::optional<QImage> readPicture(const QString& path);

/// Shows a picture stretched to its size, or a caption while it has none.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(const QString& name, QString caption = {});

    const QImage& picture() const { return m_picture; }
    void setPicture(QImage picture);

signals:
    void doubleClicked();

private:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    QString m_caption;
    QImage m_picture;
    QImage m_scaled;
};

} // namespace velmora::ui
