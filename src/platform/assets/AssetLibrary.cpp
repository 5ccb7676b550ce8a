/*
 * Files each asset under its name and hands out references to it, throwing an AssetError that
 * names the kind and the name when nothing is found.
 */
#include "assets/AssetLibrary.h"

namespace drov {
namespace {

const auto& find(const auto& shelf, std::string_view kind, std::string_view name)
{
    const auto found = shelf.find(name);
    if (found == shelf.end())
        throw AssetError("there is no " + std::string(kind) + " \"" + std::string(name) + '"');
    return *found->second;
}

}

void AssetLibrary::add(ClipDef clip)
{
    int number = 0;
    for (const FrameDef& frame : clip.frames) {
        // Frame numbers count from 1. As emplace does not overwrite, a label used twice keeps its
        // first frame: labels "", "run", "run" map "run" to 2.
        ++number;
        if (!frame.label.empty())
            clip.labels.emplace(frame.label, number);
    }
    put(clips, std::move(clip));
}

const ClipDef& AssetLibrary::clip(std::string_view name) const
{
    return find(clips, "clip", name);
}

const Font& AssetLibrary::font(std::string_view name) const
{
    return find(fonts, "font", name);
}

const SoundAsset& AssetLibrary::sound(std::string_view name) const
{
    return find(sounds, "sound", name);
}

const std::string& AssetLibrary::text(std::string_view name) const
{
    return find(texts, "text", name).text;
}

}
