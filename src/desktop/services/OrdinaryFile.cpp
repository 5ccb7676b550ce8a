/*
 * Opens and reads files through descriptors that close themselves, and turns failed system calls
 * into exceptions that carry errno's reason. openOrdinaryFile() opens first and then judges what
 * it holds, so the descriptor that it hands to sizeOf() and readSome() is known to be a regular
 * file's.
 */
#include "services/OrdinaryFile.h"

#include "host/Quoting.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace drov {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    // Without this test, moving a descriptor onto itself would close it and then keep its number.
    if (this != &other) {
        if (descriptor >= 0)
            close(descriptor);
        descriptor = other.release();
    }
    return *this;
}

FileDescriptor::~FileDescriptor()
{
    if (descriptor >= 0)
        close(descriptor);
}

int FileDescriptor::release()
{
    // The -1 marks that nothing is owned, so the destructor of the object moved from closes
    // nothing.
    return std::exchange(descriptor, -1);
}

void fail(int error, const std::string& about)
{
    throw std::system_error(error, std::generic_category(), about);
}

void failWithSystemReason(const std::filesystem::path& path)
{
    fail(errno, inQuotes(path));
}

bool sameFile(const struct stat& one, const struct stat& other)
{
    // Inode numbers are unique only within one file system, hence the device too.
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

void expectOrdinaryFile(const std::filesystem::path& path, unsigned mode)
{
    if (S_ISREG(mode))
        return;
    const char* kind = S_ISDIR(mode)                    ? "is a folder, not a file"
                       : S_ISFIFO(mode)                 ? "is a named pipe, not a file"
                       : S_ISSOCK(mode)                 ? "is a socket, not a file"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "is a device, not a file"
                                                        : "is not an ordinary file";
    throw std::runtime_error(inQuotes(path) + " " + kind);
}

FileDescriptor openOrdinaryFile(const std::filesystem::path& path)
{
    // Without waiting: a pipe would otherwise block here until something writes to it.
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        // A socket, or a device without its driver, cannot be opened at all: then what it is says more.
        const int reason = errno;
        struct stat found {};
        if (reason == ENXIO && stat(path.c_str(), &found) == 0)
            expectOrdinaryFile(path, found.st_mode);
        // The stat() above may have changed errno, and the reason to be thrown is that of the
        // failed open.
        errno = reason;
        failWithSystemReason(path);
    }
    // Asked of the descriptor, not the path, which may have come to name another file since the
    // open.
    struct stat found {};
    if (fstat(file.get(), &found) != 0)
        failWithSystemReason(path);
    expectOrdinaryFile(path, found.st_mode);
    // Clears that one flag and keeps the others, so that later reads wait for their data as usual.
    if (fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK) != 0)
        failWithSystemReason(path);
    return file;
}

std::uint64_t sizeOf(const FileDescriptor& file, const std::filesystem::path& path)
{
    struct stat found {};
    if (fstat(file.get(), &found) != 0)
        failWithSystemReason(path);
    return static_cast<std::uint64_t>(found.st_size);
}

std::string readSome(const FileDescriptor& file, std::size_t most, const std::filesystem::path& path)
{
    std::string bytes(most, '\0');
    std::size_t done = 0;
    while (done < most) {
        // A read may give less than was asked. With `most` at 10 and a first read of 6, the next
        // asks for 4 bytes and puts them at offset 6.
        const ssize_t read = ::read(file.get(), bytes.data() + done, most - done);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            failWithSystemReason(path);
        if (read == 0)
            break;
        done += static_cast<std::size_t>(read);
    }
    bytes.resize(done);
    return bytes;
}

}
