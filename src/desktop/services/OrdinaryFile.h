#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace drov {

/// An open file descriptor, closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return descriptor; }
    int release();

private:
    int descriptor;
};

/// Opens a file for reading, only if it is an ordinary one: a pipe or a device could keep the game waiting
/// for ever. Throws, saying why, when it is not there, cannot be read or is not an ordinary file.
FileDescriptor openOrdinaryFile(const std::filesystem::path& path);

/// The file's size in bytes. Throws, saying why.
std::uint64_t sizeOf(const FileDescriptor& file, const std::filesystem::path& path);

/// Reads up to that many bytes, fewer only at the end. Throws, saying why.
std::string readSome(const FileDescriptor& file, std::size_t most, const std::filesystem::path& path);

/// Throws the system's reason for the error, after what it is about, in words.
[[noreturn]] void fail(int error, const std::string& about);
/// Throws the system's reason for the last failure, about that path.
[[noreturn]] void failWithSystemReason(const std::filesystem::path& path);

/// Whether the two findings are of one file, by its device and inode.
bool sameFile(const struct stat& one, const struct stat& other);

/// Throws, saying what the thing at that path is instead, unless the mode is an ordinary file's.
void expectOrdinaryFile(const std::filesystem::path& path, unsigned mode);

}
