/*
 * Runs a copy to or from a path that the user types or picks. A derived class supplies the texts,
 * browse() to pick the path and copy() to do the work, while run() keeps the order of check, copy,
 * notice and closing.
 */
#include "admin/copywindow.h"

#include "os/error.h"
#include "ui/messages.h"

#include <QDir>

namespace velmora {

using namespace ui;

CopyWindow::CopyWindow(const QString& name, Texts texts, const os::ProgramFolder& folder, TysgcForm& progress)
    : Dialog(name, texts.caption)
    , m_folder(folder)
    , m_texts(std::move(texts))
    , m_progress(progress)
{
    // Reads m_texts, because texts has been moved from by now.
    setBody(
        {
            centred({label(m_texts.caption, "Label1", Tone::Heading)}),
            label(m_texts.pathCaption, "Label2"),
            row({text("Edit1").required(m_texts.whenEmpty).bindTo(m_path),
                 button("BitBtn2", m_texts.browseButton, [this] { browse(); })}),
            gap(),
            buttonRow({button("BitBtn1", m_texts.copyButton, [this] { run(); }), closeButton("BitBtn3")}),
        },
        520);
}

void CopyWindow::present()
{
    m_path->setText(m_folder.backupFolder());
    showModal();
}

void CopyWindow::run()
{
    fields().requireInput();
    // A relative path counts from the program's folder: under /app, "x/../b" becomes /app/b. An
    // absolute path is only tidied.
    const QString path = QDir::cleanPath(QDir(m_folder.path()).absoluteFilePath(m_path->trimmed()));
    try {
        m_progress.showDuring(m_texts.caption, m_texts.working,
                              [&](const db::DataFile::Progress& progress) { copy(path, progress); });
    } catch (const Error& failure) {
        // This has to leave run() by an exception, or the success notice below would follow a
        // failure.
        refuse(*m_path, m_texts.whenFailed.arg(path) + '\n' + failure.message());
    }
    showNotice(m_texts.whenDone);
    accept();
}

} // namespace velmora
