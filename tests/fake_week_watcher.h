#pragma once
// Stands in for the main window between the parts of a week: each call goes
// into the dialogs' transcript, so a test reads the week and its boxes in order.
#include "fake_dialogs.h"
#include "week.h"

#include <string>

namespace corvale::testing {

class FakeWeekWatcher : public WeekWatcher {
public:
    explicit FakeWeekWatcher(FakeDialogs& dialogs) : dialogs(dialogs) {}

    void weekCounted(const GameState& state) override
    {
        dialogs.transcript.push_back("week counted: " + std::to_string(state.week) +
                                     ", gold adults " +
                                     std::to_string(state.count(FishKind::Gold, AgeClass::Adult)));
    }
    void starvationShown() override { dialogs.transcript.push_back("clock stops"); }
    void starvationRead() override { dialogs.transcript.push_back("clock starts"); }

private:
    FakeDialogs& dialogs;
};

} // namespace corvale::testing
