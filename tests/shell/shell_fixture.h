#pragma once
// A clean run for shell tests: an empty settings folder and a store of its own, a fresh
// application record and message boxes recorded instead of shown.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "platform/temp_config_home.h"
#include "record/app_state.h"
#include "shell/settings_store.h"

namespace lumenta::testing {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        App() = AppState{};
        Switches() = ShellSwitches{};
        previous_ = SetMessageBoxPresenter([this](const MessageBoxRequest& request) {
            boxes.push_back(request.caption + "|" + request.text);
            return MessageAnswer::Ok;
        });
    }
    void TearDown() override {
        SetMessageBoxPresenter(previous_);
        App() = AppState{};
    }

    TempConfigHome home;
    SettingsStore settings;  // the run's store, as start-up would make it
    std::vector<std::string> boxes;

private:
    MessageBoxPresenter previous_;
};

}  // namespace lumenta::testing
