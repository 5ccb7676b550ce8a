#pragma once

#include <filesystem>

namespace drov {

/// The pack that the build leaves beside the tools.
inline std::filesystem::path packBesideTool()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "drovanta.pack";
}

}
