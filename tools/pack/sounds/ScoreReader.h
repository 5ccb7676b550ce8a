#pragma once

#include "sounds/Score.h"

#include <filesystem>
#include <functional>

namespace drov::pack {

using FileSource = std::function<std::string(const std::filesystem::path&)>;

/// Reads a score, in the notation of docs/sounds.md, and all that it includes. Throws `SourceError`.
Score readScore(const std::filesystem::path& path, const FileSource& source);

}
