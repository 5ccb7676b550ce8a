#pragma once

#include <span>
#include <string_view>

namespace drov {

enum class SoundKind {
    Track,         ///< the background music, played endlessly
    Piece,         ///< music played once
    Effect,        ///< played once
    LoopingEffect  ///< repeated until it is removed
};

/// How one sound of the catalogue is played.
struct SoundEntry {
    std::string_view name;
    SoundKind kind;
    int levelOffset = 0;  ///< from the reference level of music or of effects
    int loopPoint = 0;    ///< ms; what comes before it is an introduction, heard once

    bool isMusic() const { return kind == SoundKind::Track || kind == SoundKind::Piece; }
    bool loops() const { return kind == SoundKind::Track || kind == SoundKind::LoopingEffect; }

    /// 0 to 1.
    double volume() const;
};

namespace SoundLevels {

std::span<const SoundEntry> all();

/// Throws `AssetError` for a name that is not in the catalogue.
const SoundEntry& of(std::string_view name);

}

}
