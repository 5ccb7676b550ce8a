#pragma once

#include "harness/ScriptedHost.h"
#include "host/Runtime.h"

#include <gtest/gtest.h>

namespace drov {

/// A small stage with no game on it and no assets but those that the test adds.
class BareRuntime : public testing::Test {
protected:
    /// In steps that are too short to be stalls.
    void pass(double ms)
    {
        for (; ms > 0; ms -= 10)
            running.scheduler.advance(std::min(ms, 10.0));
    }

    ScriptedHost host;
    Runtime running{host, 32, 32};
};

}
