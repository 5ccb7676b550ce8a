#pragma once

#include "ground/Ground.h"
#include "utils/CustomDictionary.h"

namespace drov {

/// The bellows. It sinks under whatever lands on it, and throws it up when its animation ends.
class SpringObj final : public Ground {
public:
    explicit SpringObj(Cell cell);

    /// The object stands on it in this tick.
    void sprBounce(AnimatedObject& rider);

    void setColPoints() override;
    void updateGround() override;

private:
    void enlist() override;
    void checkFrame() override;
    std::string convLab(std::string_view pose) const override { return concat(color, pose); }

    std::string_view color;
    CustomDictionary<AnimatedObject> springObjsVec;
};

}
