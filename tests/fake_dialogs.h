#pragma once
// A scripted stand-in for the player: answers come from queues, and every
// text shown is recorded in order so a test can read the whole exchange.
#include "dialogs.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvale::testing {

class FakeDialogs : public Dialogs {
public:
    // What the fake saw, one entry per dialog, e.g. "message: ...",
    // "input: Buy Fish | Buy How Many Gold Fish | 0", "confirm: ...".
    std::vector<std::string> transcript;
    std::deque<std::string> inputs;   // answers to InputBox, in order
    std::deque<ModalResult> confirms; // answers to MessageDlg, in order
    // Runs inside a dialog before it answers, to model the clock ticking
    // while a modal box is open.
    std::function<void()> whileOpen;

    void ShowMessage(const std::string& text) override
    {
        transcript.push_back("message: " + text);
        runWhileOpen();
    }

    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& def) override
    {
        transcript.push_back("input: " + caption + " | " + prompt + " | " + def);
        runWhileOpen();
        if (inputs.empty())
            throw std::logic_error("FakeDialogs: no answer queued for " + prompt);
        std::string answer = inputs.front();
        inputs.pop_front();
        return answer;
    }

    ModalResult MessageDlg(const std::string& text) override
    {
        transcript.push_back("confirm: " + text);
        runWhileOpen();
        if (confirms.empty())
            throw std::logic_error("FakeDialogs: no answer queued for " + text);
        ModalResult answer = confirms.front();
        confirms.pop_front();
        return answer;
    }

    // The texts of the plain messages only, in order.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const auto& line : transcript)
            if (line.rfind("message: ", 0) == 0)
                out.push_back(line.substr(9));
        return out;
    }

private:
    void runWhileOpen()
    {
        if (whileOpen) {
            auto hook = std::move(whileOpen);
            whileOpen = nullptr;
            hook();
        }
    }
};

} // namespace corvale::testing
