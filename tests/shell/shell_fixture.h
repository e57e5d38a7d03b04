#pragma once
// A clean run for shell tests: an empty settings folder and a store of its own, a fresh
// application record and message boxes recorded instead of shown.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "platform/temp_config_home.h"
#include "record/app_state.h"
#include "shell/file_settings_store.h"

namespace lumenta::testing {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        App() = AppState{};
        Switches() = ShellSwitches{};
    }
    void TearDown() override { App() = AppState{}; }

    TempConfigHome home;
    FileSettingsStore settings;      // the run's store, as start-up would make it
    std::vector<std::string> boxes;  // each box shown, as "caption|text"

private:
    class BoxTexts final : public MessageBoxes {
    public:
        explicit BoxTexts(std::vector<std::string>& texts) : texts_(texts) {}
        MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override {
            texts_.push_back(request.caption + "|" + request.text);
            return MessageAnswer::Ok;
        }

    private:
        std::vector<std::string>& texts_;
    };
    BoxTexts boxTexts_{boxes};
    ScopedRole<MessageBoxes> boxesInstalled_{&boxTexts_};
};

}  // namespace lumenta::testing
