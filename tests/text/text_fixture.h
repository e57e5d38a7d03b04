#pragma once
// A clean text context and drawing base for every text test, put back afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "text/conversion.h"

namespace lumenta::testing {

using Codes = std::vector<std::uint8_t>;

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedBase_ = SharedConversionBuffer().base;
        savedContext_ = SharedConversionBuffer().context;
        context = TextContext{kBaseUnicode, false};
        SharedConversionBuffer().base = 0;
        SharedConversionBuffer().context = context;
        SharedConversionBuffer().units.reset();
        SharedConversionBuffer().capacity = 0;
    }
    void TearDown() override {
        SharedConversionBuffer().base = savedBase_;
        SharedConversionBuffer().context = savedContext_;
    }

    // The letter base and reverse bit the next conversions use, in the shared buffer as well.
    void UseBase(int base) {
        context.letterBase = base;
        SharedConversionBuffer().context = context;
    }
    void SetReverse(bool on) {
        context.reverse = on;
        SharedConversionBuffer().context = context;
    }
    // A buffer of the test's own, converting in the test's context.
    ConversionBuffer Buffer() const {
        ConversionBuffer buffer;
        buffer.context = context;
        return buffer;
    }

    TextContext context;

private:
    int savedBase_ = 0;
    TextContext savedContext_;
};

}  // namespace lumenta::testing
