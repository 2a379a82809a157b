#pragma once
// A one-line prompt: Esc, Cancel and the close box all give the default back.
#include "gamebox.h"

class QLineEdit;

namespace corvale::ui {

class InputDialog : public GameBox {
public:
    InputDialog(const QString& caption, const QString& prompt, const QString& def);
    QString answer() const;

private:
    QString def_;
    QLineEdit* edit_;
};

} // namespace corvale::ui
