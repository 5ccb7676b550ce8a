#include "services/SaveFiles.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace drov {

namespace fs = std::filesystem;

namespace {

bool writeNewFile(const fs::path& path, std::string_view text)
{
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file)
        return false;
    const bool onDisk = std::fwrite(text.data(), 1, text.size(), file) == text.size()
                        && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && onDisk;
}

}

std::optional<std::string> readSaveFile(const fs::path& path)
{
    // Only an ordinary file has a size; opening a pipe or a device could hang the game.
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > LARGEST_SAVE_FILE)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool writeSaveFile(const fs::path& path, std::string_view text)
{
    // A link is followed, so that it still leads to the save afterwards.
    std::error_code error;
    const fs::path target = fs::weakly_canonical(path, error);
    if (error || fs::is_other(target, error))
        return false;

    const fs::path temporary = target.parent_path() / (".drovanta-save-" + std::to_string(getpid()));
    if (writeNewFile(temporary, text) && std::rename(temporary.c_str(), target.c_str()) == 0)
        return true;
    fs::remove(temporary, error);
    return false;
}

}
