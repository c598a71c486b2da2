#pragma once
// The message of the Exception an action raises, or "(no exception)" when it
// raises none, for tests that compare the system's error texts.
#include "framework/sysutils.h"

#include <functional>
#include <string>

inline std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no exception)";
}
