#pragma once

#include "assets/Assets.h"

#include <filesystem>

namespace drov::pack {

/// The sound of an Ogg Vorbis file, named after the file. Throws unless it is mono at the game's rate.
SoundAsset readSound(const std::filesystem::path& path);

}
