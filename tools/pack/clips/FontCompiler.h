#pragma once

#include "assets/Assets.h"

#include <filesystem>

namespace drov::pack {

/// The font of a source file, named after the file. A faulty source throws a SourceError.
Font compileFont(const std::filesystem::path& path);

}
