// Feeds a fuzz target the files named, and those in the folders named, once each, as libFuzzer would.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Throws if the file cannot be read in full. An empty file is still an input, of size 0.
void replay(const std::filesystem::path& file)
{
    std::vector<char> bytes(std::filesystem::file_size(file));
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::filesystem::filesystem_error("cannot read", file,
                                                std::make_error_code(std::errc::io_error));
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}

int main(int argc, char** argv)
try {
    int inputs = 0;
    for (int at = 1; at < argc; ++at) {
        const std::filesystem::path named = argv[at];
        if (!std::filesystem::is_directory(named)) {
            replay(named);
            ++inputs;
            continue;
        }
        // Just the folder's own entries: the iterator does not descend into subfolders.
        for (const auto& entry : std::filesystem::directory_iterator(named)) {
            replay(entry.path());
            ++inputs;
        }
    }
    // An input that makes the target abort ends the process before this line.
    std::printf("%d inputs held\n", inputs);
    // No input at all counts as a failure, so an empty folder cannot pass for a successful run.
    return inputs == 0 ? 1 : 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
