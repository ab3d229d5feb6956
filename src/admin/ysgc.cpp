/*
 * Shows a small frameless notice for as long as a piece of work runs and hides it afterwards. The
 * work runs inside showDuring itself, so the caller gets control back only when it is done.
 */
#include "admin/ysgc.h"

#include "ui/dialog.h"
#include "ui/messages.h"

#include <QScopeGuard>
#include <QWindow>

namespace velmora {

using namespace ui;

TysgcForm::TysgcForm()
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
    , m_text(label({}, "Panel1"))
{
    setObjectName("ysgcForm");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(420, 90);
    m_text.setAlignment(Qt::AlignCenter);
    fill(*this, m_text);
}

void TysgcForm::showDuring(const QString& caption, const QString& text, const Handler& work)
{
    setWindowTitle(caption);
    m_text.setText(text);
    centreOnScreen(*this);
    create();
    // windowHandle() is null until the native window exists, which is why create() comes first.
    windowHandle()->setTransientParent(frontWindow()->windowHandle());
    showAtOnce(*this);
    // The guard hides the notice on every way out, also when the work throws.
    const auto leave = qScopeGuard([this] { hide(); });
    work();
}

} // namespace velmora
