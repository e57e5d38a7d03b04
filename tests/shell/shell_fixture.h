#pragma once
// A clean run for shell tests: an empty settings folder, a fresh application record, no hooks,
// and message boxes recorded instead of shown.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "platform/temp_config_home.h"
#include "shell/app_state.h"
#include "shell/shell_hooks.h"

namespace lumenta::testing {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        App() = AppState{};
        Switches() = ShellSwitches{};
        Hooks() = ShellHooks{};
        previous_ = SetMessageBoxPresenter([this](const MessageBoxRequest& request) {
            boxes.push_back(request.caption + "|" + request.text);
            return MessageAnswer::Ok;
        });
    }
    void TearDown() override {
        SetMessageBoxPresenter(previous_);
        App() = AppState{};
        Hooks() = ShellHooks{};
    }

    TempConfigHome home;
    std::vector<std::string> boxes;

private:
    MessageBoxPresenter previous_;
};

}  // namespace lumenta::testing
