/*
 * Reads and writes whole files as raw bytes, turning stream failures into exceptions that name the
 * path.
 */
#include "common/Files.h"

#include <fstream>
#include <iterator>

namespace drov::pack {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Flushing here brings out errors that would otherwise surface only in the destructor, where
    // they go unnoticed.
    if (!(out << bytes).flush())
        throw std::runtime_error(path.string() + ": cannot be written");
}

}
