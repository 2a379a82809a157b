#pragma once
// The game's three modal dialogs as real Qt boxes. Each is application-modal
// and runs a nested event loop, so a running clock still ticks inside.
#include "dialogs.h"

namespace corvale::ui {

class QtDialogs : public Dialogs {
public:
    void ShowMessage(const std::string& text) override;
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& def) override;
    ModalResult MessageDlg(const std::string& text) override;
};

} // namespace corvale::ui
