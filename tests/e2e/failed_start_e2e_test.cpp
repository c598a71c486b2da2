// kestrune.scr /s when the run cannot start: a start-up check that fails,
// and a module data file that cannot be read.
#include "saver_process.h"
#include "screen_probe.h"

#include <gtest/gtest.h>

namespace {

}  // namespace
