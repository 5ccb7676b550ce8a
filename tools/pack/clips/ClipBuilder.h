#pragma once

#include "clips/FrameDraft.h"

namespace drov::pack {

class Arguments;
class ClipFile;

/// Builds one clip from its `clip` blocks.
class ClipBuilder {
public:
    /// A `child` step, which can only be checked once the other clips are known.
    struct ChildUse {
        const Statement* step = nullptr;
        std::string clip;
        std::string label;
    };

    explicit ClipBuilder(std::string name) { clip.name = std::move(name); }

    void append(const Statement& block, ClipFile& source);

    const std::vector<ChildUse>& childUses() const { return uses; }
    ClipDef take() { return std::move(clip); }

private:
    struct EarlierFrame {
        FrameDraft draft;
        std::size_t palettesSeen = 0;
    };

    void addFrame(const Statement& frame);
    void apply(const Statement& step, FrameDraft& draft);
    bool applySetting(const Statement& step, Arguments& arguments, FrameDraft& draft);
    void usePalettes(const Statement& step, Arguments& arguments, FrameDraft& draft);
    void placeChild(const Statement& step, Arguments& arguments, FrameDraft& draft);
    void startFrom(Arguments& arguments, FrameDraft& draft) const;

    ClipDef clip;
    ClipFile* file = nullptr;
    FrameDraft standing;                           ///< what the steps outside frames have set
    std::vector<const Palette*> standingPalettes;  ///< every palette named outside a frame, in order
    std::vector<const Palette*> framePalettes;     ///< those named in the frame that is being built
    std::map<std::string, EarlierFrame> labelled;
    std::vector<ChildUse> uses;
};

}
