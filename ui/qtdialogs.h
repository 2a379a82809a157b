#pragma once
// The game's three modal dialogs as real Qt boxes. Each is application-modal
// and runs a nested event loop, so a running clock still ticks inside.
#include "dialogs.h"

#include <memory>

class QMessageBox;

namespace corvale::ui {

class QtDialogs : public Dialogs {
public:
    QtDialogs();
    ~QtDialogs() override;
    void ShowMessage(const std::string& text) override;
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& def) override;
    ModalResult MessageDlg(const std::string& text) override;

private:
    std::unique_ptr<QMessageBox> messageBox_;
};

} // namespace corvale::ui
