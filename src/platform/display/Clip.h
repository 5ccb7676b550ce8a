#pragma once

#include "assets/Assets.h"
#include "display/Container.h"

#include <string_view>

namespace drov {

/// A container that shows one frame of a drawn clip: the frame's art, and above it the children that the
/// frame places. Frames are numbered from 1. A clip never moves on by itself.
class Clip : public Container {
public:
    /// Shows the frame with that label, or the first. The empty name gives a clip of one empty frame.
    explicit Clip(std::string_view name, std::string_view label = {});

    const std::string& clipName() const { return def->name; }
    int currentFrame() const { return frameNumber; }
    int totalFrames() const { return static_cast<int>(def->frames.size()); }

    /// The label of this very frame; often empty.
    const std::string& currentFrameLabel() const { return frame().label; }

    /// The nearest label at or before this frame.
    const std::string& currentLabel() const;

    /// 0 when the clip has no such label.
    int frameOf(std::string_view label) const;

    /// A number outside the clip gives its first or last frame.
    void gotoAndStop(int frame);

    /// A label that the clip lacks is an `AssetError`.
    void gotoAndStop(std::string_view label);

    /// This frame's rectangle of that name, in the clip's own coordinates.
    const Rect* region(std::string_view name) const;
    bool hasRegionInAnyFrame(std::string_view name) const;

    /// The child that some frame places under that name. It is the same object in every frame, and is out
    /// of the display in the frames that do not place it.
    template <typename T = Clip>
    T& child(std::string_view name)
    {
        return dynamic_cast<T&>(*slot(name).object);
    }

    /// Puts an object of the owner's making in the place of that child, for good.
    template <typename T>
    T& replaceChild(std::string_view name, std::shared_ptr<T> replacement)
    {
        replace(slot(name), replacement);
        return *replacement;
    }

    Rect localBounds() const override;

protected:
    const FrameDef& frame() const { return def->frames[frameNumber - 1]; }
    void paint(const Compositor& compositor) const override;

private:
    struct Slot {
        const Placement* placement;  ///< the one applied last
        std::shared_ptr<DisplayObject> object;
    };

    Slot& slot(std::string_view name);
    void replace(Slot& slot, const std::shared_ptr<DisplayObject>& replacement);
    void placeChildren();

    const ClipDef* def;
    int frameNumber = 0;
    std::vector<Slot> slots;
};

}
