#pragma once

#include "assets/Assets.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace drov {

/// An asset, or a label or child of a clip, that was asked for and does not exist.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The assets that have arrived so far, by name. Copies share the assets themselves.
class AssetLibrary {
public:
    void add(ClipDef clip);
    void add(Font font) { put(fonts, std::move(font)); }
    void add(SoundAsset sound) { put(sounds, std::move(sound)); }
    void add(TextAsset text) { put(texts, std::move(text)); }

    const ClipDef& clip(std::string_view name) const;
    const Font& font(std::string_view name) const;
    const SoundAsset& sound(std::string_view name) const;
    const std::string& text(std::string_view name) const;

    bool hasClip(std::string_view name) const { return clips.contains(name); }
    bool hasFont(std::string_view name) const { return fonts.contains(name); }
    bool hasSound(std::string_view name) const { return sounds.contains(name); }

private:
    template <typename Asset>
    using Shelf = std::map<std::string, std::shared_ptr<const Asset>, std::less<>>;

    template <typename Asset>
    static void put(Shelf<Asset>& shelf, Asset asset)
    {
        auto shared = std::make_shared<const Asset>(std::move(asset));
        shelf[shared->name] = shared;
    }

    Shelf<ClipDef> clips;
    Shelf<Font> fonts;
    Shelf<SoundAsset> sounds;
    Shelf<TextAsset> texts;
};

}
