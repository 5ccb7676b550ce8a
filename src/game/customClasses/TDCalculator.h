#pragma once

namespace drov {

/// A source of time steps.
class TDCalculator {
public:
    TDCalculator();

    /// The seconds since the previous call, or since it was made, in whole milliseconds.
    double getTD();

private:
    double then;
};

}
