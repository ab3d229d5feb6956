#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace velmora::ui {

struct Message {
    enum class Kind { Error, Notice, Question };

    Kind kind;
    QString text;
    QString caption = "提示信息";

    bool operator==(const Message&) const = default;
};

/// Shows a message box and waits for it. True if the user answered OK.
bool showMessage(const Message& message);

void showError(const QString& text);
void showNotice(const QString& text);
bool confirm(const QString& question);

/// Hands a file or a link to the program that the desktop has for it. Where there is none, says so and names the file
/// in full, so that the office can open it by hand.
void openDocument(const QString& path);
void openLink(const QUrl& link);

struct FileRequest {
    QString folder;
    QString filter; ///< "图片 (*.jpg *.bmp)"; empty offers all files.
    bool previewsPictures = false;
};

/// Lets the user choose an existing file, from the request's folder or, if that is not there, from the nearest one
/// above it. Stops the handler if he cancels.
QString chooseFile(FileRequest request);

/// Put a function in the place of the user; an empty one brings the real boxes back. An empty path is a cancel.
void setMessageAnswerer(std::function<bool(const Message&)> answerer);
void setFileChooser(std::function<QString(const FileRequest&)> chooser);

/// The main window, once it is shown.
QWidget* mainWindow();

/// The window that the next dialog or box belongs to: the newest modal one, or else the main window.
QWidget* frontWindow();

} // namespace velmora::ui
