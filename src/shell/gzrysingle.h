/*
 * Declares the dialog that takes a new operator's name and his password twice, and reports through
 * saved() that he is stored.
 */
#pragma once

#include "shell/velmoraDM.h"
#include "ui/dialog.h"

namespace velmora {

/// Creates an operator, with every right switched off.
class TgzrysingleForm : public ui::Dialog {
    Q_OBJECT

public:
    explicit TgzrysingleForm(TvelmoraDMForm& dm);

    void present();

signals:
    void saved();

private:
    void save();
    void requireInput();
    void storeOperator(const QString& name, const QString& passwordHash);

    // Held by reference, so it must outlive the dialog.
    TvelmoraDMForm& m_dm;
    // The three boxes are null until the constructor builds the body and binds them.
    ui::TextBox* m_name = nullptr;
    ui::TextBox* m_password = nullptr;
    ui::TextBox* m_repetition = nullptr;
};

} // namespace velmora
