#pragma once
// A clean letter base, Flags word and drawing base for every text test, put back afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/app_state.h"
#include "text/conversion.h"

namespace lumenta::testing {

using Codes = std::vector<std::uint8_t>;

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedSpec_ = App().fontSpec;
        savedFlags_ = App().flags;
        savedBase_ = SharedConversionBuffer().base;
        App().fontSpec.letterBase = kBaseUnicode;
        App().flags = 0;
        SharedConversionBuffer().base = 0;
        SharedConversionBuffer().units.reset();
        SharedConversionBuffer().capacity = 0;
    }
    void TearDown() override {
        App().fontSpec = savedSpec_;
        App().flags = savedFlags_;
        SharedConversionBuffer().base = savedBase_;
    }

    static void UseBase(int base) { App().fontSpec.letterBase = base; }
    static void SetReverse(bool on) {
        App().flags = on ? (App().flags | kFlagReverse) : (App().flags & ~kFlagReverse);
    }

private:
    FontSpec savedSpec_;
    std::uint32_t savedFlags_ = 0;
    int savedBase_ = 0;
};

}  // namespace lumenta::testing
