#pragma once

#include "assets/PackFormat.h"

#include <filesystem>

namespace drov::pack {

/// The pack of the given clip sources, font sources, XML documents and Ogg files, told apart by their
/// extensions, in the order in which the game needs them. Throws if the title screen would lack something.
Bytes joinPack(const std::filesystem::path& clipFolder, std::vector<std::filesystem::path> files);

}
