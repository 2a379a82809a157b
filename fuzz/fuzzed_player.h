#pragma once
// The player at the rules' three modal dialogs, every answer taken from the
// fuzzer's bytes: a typed quantity or Cancel, Yes, No or the close box. While
// a box is open the clock may run weeks, as it does under the trade window
// after a Feed refusal. Each box is kept with the state it opened on and the
// state it was answered on, so that a check can follow the action's flow.
#include "dialogs.h"
#include "state.h"
#include "typed_text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace corvale::fuzz {

struct Box {
    enum class Kind { Input, Confirm, Message };
    Kind kind;
    std::string caption, prompt; // a prompt's
    std::string text;            // the message, the confirmation or the prompt's default
    std::string answer;          // what the prompt gave back
    ModalResult result = mrNo;   // what the confirmation gave back
    GameState answered;          // after the weeks that ran while it was open
};

// One action's boxes, in order. No flow shows more than three; a fourth and
// any after it are only counted, so that the checks can tell.
struct Boxes {
    std::array<Box, 4> box;
    std::size_t shown = 0;

    std::size_t kept() const { return std::min(shown, box.size()); }
};

class FuzzedPlayer : public Dialogs {
public:
    // week() plays one week on the state, and checks it, while a box is open.
    FuzzedPlayer(FuzzedDataProvider& in, GameState& state, std::function<void()> week)
        : in_(in), state_(state), week_(std::move(week))
    {
    }

    Boxes boxes;

    void ShowMessage(const std::string& text) override
    {
        open(Box::Kind::Message).text = text;
        answered();
    }

    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& def) override
    {
        Box& box = open(Box::Kind::Input);
        box.caption = caption;
        box.prompt = prompt;
        box.text = def;
        answered();
        // OK with what was typed, or Cancel (Esc, the close box), which gives the default.
        box.answer = in_.ConsumeBool() ? typedText(in_) : def;
        return box.answer;
    }

    ModalResult MessageDlg(const std::string& text) override
    {
        Box& box = open(Box::Kind::Confirm);
        box.text = text;
        answered();
        // Yes, No (or Esc), or the close box.
        box.result = static_cast<ModalResult>(in_.ConsumeIntegralInRange(0, 2));
        return box.result;
    }

private:
    Box& open(Box::Kind kind)
    {
        Box& box = boxes.box[std::min(boxes.shown++, boxes.box.size() - 1)];
        box.kind = kind;
        return box;
    }

    // Mostly no week passes while the box is open (none when the bytes run out),
    // sometimes one, now and then two.
    void answered()
    {
        const int chance = in_.ConsumeIntegralInRange(0, 7);
        for (int weeks = chance < 6 ? 0 : chance - 5; weeks > 0; --weeks)
            week_();
        boxes.box[boxes.kept() - 1].answered = state_;
    }

    FuzzedDataProvider& in_;
    GameState& state_;
    std::function<void()> week_;
};

} // namespace corvale::fuzz
