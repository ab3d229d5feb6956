/*
 * Shows message boxes and file dialogs over the window in use, and hands documents and links to
 * the desktop. Messages pass through showMessage() and file choices through chooseFile(); each
 * first looks for a substitute function in a global and runs a real dialog only if that is empty.
 * The real dialogs block until they are answered, and a file choice without a path ends the
 * handler through stop().
 */
#include "ui/messages.h"

#include "os/documents.h"
#include "os/folders.h"
#include "ui/guard.h"
#include "ui/picture.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QSpacerItem>

namespace velmora::ui {

namespace {

std::function<bool(const Message&)> messageAnswerer;
std::function<QString(const FileRequest&)> fileChooser;

QMessageBox::Icon iconOf(Message::Kind kind)
{
    if (kind == Message::Kind::Question)
        return QMessageBox::Question;
    return kind == Message::Kind::Error ? QMessageBox::Critical : QMessageBox::Warning;
}

void addPreview(QFileDialog& dialog)
{
    // A native dialog has no Qt layout to extend, so Qt's own must be selected before layout() is
    // asked for.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid)
        return;
    auto* preview = new PictureBox("Preview", "（图像预览）");
    preview->setFixedSize(200, 150);
    grid->addWidget(preview, 1, grid->columnCount(), Qt::AlignTop);
    dialog.resize(860, 460);
    // When readPicture() yields nothing, an empty image takes the place of the last preview, so
    // that the picture of another file does not stay.
    on(dialog, &QFileDialog::currentChanged,
       [preview](const QString& path) { preview->setPicture(readPicture(path).value_or(QImage())); });
}

/// The window frame draws the caption beside its icon and three buttons: a short text must not make the box so
/// narrow that the frame cuts its caption.
void keepCaptionWhole(QMessageBox& box)
{
    constexpr int frameRoom = 140;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont caption = box.font();
    // Bold text is usually wider, so a frame that draws its caption in bold has room for it too.
    caption.setBold(true);
    const int width = QFontMetrics(caption).horizontalAdvance(box.windowTitle()) + frameRoom;
    // A row without height across all columns widens the grid from within, as the message box
    // works out its own size from its layout. A caption of 60 pixels asks for 60 + 140 = 200.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

QString runFileDialog(const FileRequest& request)
{
    QFileDialog dialog(frontWindow(), "打开", request.folder, request.filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::List); // The detailed view has narrow columns, some of them in English.
    if (request.previewsPictures)
        addPreview(dialog);
    // An empty path stands for a cancel, which chooseFile() turns into the end of the handler.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

bool showMessage(const Message& message)
{
    if (messageAnswerer)
        return messageAnswerer(message);
    const auto buttons
        = message.kind == Message::Kind::Question ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok;
    // Over the window that the user works in, which may stand beside the main window, as a print preview does.
    QWidget* const active = QApplication::activeModalWidget() ? nullptr : QApplication::activeWindow();
    QMessageBox box(iconOf(message.kind), message.caption, {}, buttons, active ? active : frontWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    keepCaptionWhole(box);
    // Escape or closing the window counts as Cancel in a question, so neither confirms it.
    return box.exec() == QMessageBox::Ok;
}

void showError(const QString& text)
{
    showMessage({Message::Kind::Error, text});
}

void showNotice(const QString& text)
{
    showMessage({Message::Kind::Notice, text});
}

bool confirm(const QString& question)
{
    return showMessage({Message::Kind::Question, question});
}

void openDocument(const QString& path)
{
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    // The callback has its own copy of the path and its own guard, so it does not depend on this
    // function or its caller still running.
    os::openDocument(fullPath, [fullPath] {
        guard([&] { showError("系统无法打开文件：\n" + fullPath + "\n请在文件夹中找到它，用其它程序打开。"); });
    });
}

void openLink(const QUrl& link)
{
    os::openLink(link, [link] { guard([&] { showError("系统无法打开：\n" + link.toString()); }); });
}

QString chooseFile(FileRequest request)
{
    // Done before the choice of chooser, so that a substitute gets the same folder as the real
    // dialog.
    request.folder = os::nearestFolder(request.folder);
    QString path = fileChooser ? fileChooser(request) : runFileDialog(request);
    if (path.isEmpty())
        stop();
    return path;
}

void setMessageAnswerer(std::function<bool(const Message&)> answerer)
{
    messageAnswerer = std::move(answerer);
}

void setFileChooser(std::function<QString(const FileRequest&)> chooser)
{
    fileChooser = std::move(chooser);
}

QWidget* mainWindow()
{
    // Before a main window is visible this finds none, and frontWindow() falls back on the active
    // window, which can be null as well.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

QWidget* frontWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidget* hub = mainWindow();
    return hub ? hub : QApplication::activeWindow();
}

} // namespace velmora::ui
