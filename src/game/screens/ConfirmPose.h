#pragma once

#include <memory>

namespace drov {

class Clip;
class Figure;

/// What a hero does on being chosen.
class ConfirmPose {
public:
    /// Starts the figure's own pose, and queues its sounds. Only Morlac uses the candle.
    static std::unique_ptr<ConfirmPose> strike(Figure& figure, Clip& candle);

    virtual ~ConfirmPose() = default;

    /// Every tick; `dt` is in s.
    virtual void move(double /*dt*/) {}

    /// After each step of the figure's frames.
    virtual void animate() {}
};

}
