// What the tests of instrumented_saver share: the events it reports, one a
// line in a report file, and the fixture that sets a run up to change the
// display mode.
#pragma once

#include "tests/support/stored_settings.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

// The events the instrumented saver reported, one per line.
std::vector<std::string> Events(const std::string& report);
// Whether `expected` occur in `events` in this order (others may lie between).
bool InOrder(const std::vector<std::string>& events, const std::vector<std::string>& expected);
bool Has(const std::vector<std::string>& events, const std::string& prefix);
std::string Bits(const char* event, DWORD bits);
std::string Printed(const std::vector<std::string>& events);

class InsideRun : public ::testing::Test {
protected:
    // Each run asks for a mode of another depth, so that its start-up checks
    // really change the mode.
    void SetUp() override;
    void TearDown() override;

    std::string Arguments(const char* fault) const { return std::string(fault) + " \"" + report + "\" /s"; }

    OtherDepth other;
    DWORD desktop = 0;
    std::string report;
};
