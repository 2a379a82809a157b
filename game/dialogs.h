#pragma once
// The only way the rules talk to the player: three modal dialogs that the
// windows implement with real boxes and the tests with a scripted fake.
#include <string>

namespace corvale {

enum ModalResult { mrYes, mrNo, mrCancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with one OK button; returns when dismissed.
    virtual void ShowMessage(const std::string& text) = 0;
    // A one-line prompt; OK gives the typed text, Cancel (or Esc) gives `def`.
    virtual std::string InputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& def) = 0;
    // A Yes/No confirmation titled "Information".
    virtual ModalResult MessageDlg(const std::string& text) = 0;
};

} // namespace corvale
