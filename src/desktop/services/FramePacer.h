#pragma once

namespace drov {

/// Deals real time out in whole refreshes of the display. Measured frame times jitter, and passing that on
/// would give one frame no game tick and the next two. Times are in ms.
class FramePacer {
public:
    /// `refreshRate` is in Hz, or 0 if it is unknown.
    void setRefreshRate(int refreshRate);

    /// The real time before which the next frame should not begin.
    double nextFrameAt() const { return dealt + period; }

    /// How far the game's clock moves for the frame that begins at the real time `now`.
    double step(double now);

private:
    static constexpr int USUAL_RATE = 60;  // Hz

    double period = 1000.0 / USUAL_RATE;
    double dealt = 0;
};

}
