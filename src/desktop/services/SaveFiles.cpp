#include "services/SaveFiles.h"

#include "services/OrdinaryFile.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/random.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace drov {

namespace fs = std::filesystem;

namespace {

constexpr int MOST_LINKS = 40;            // in a row, as the system follows at most
constexpr int MOST_TEMPORARY_NAMES = 16;  // tried before giving up
constexpr mode_t NEW_FILE_MODE = 0666;    // less the player's umask, as for any new file
constexpr mode_t PRIVATE_MODE = 0600;     // until the replaced file's own mode is set

/// Where a chain of links ends, even when nothing is there yet.
fs::path followLinks(fs::path path)
{
    path = fs::absolute(path);
    for (int link = 0; link < MOST_LINKS; ++link) {
        if (!fs::is_symlink(fs::symlink_status(path)))
            return path;
        // Not tidied: a ".." in it belongs to wherever the folders before it lead.
        path = path.parent_path() / fs::read_symlink(path);
    }
    throw std::system_error(ELOOP, std::generic_category(), path.string());
}

/// The file that a save replaces, if there is one. The player must be allowed to write it.
std::optional<struct stat> replacedFile(const fs::path& target)
{
    struct stat found {};
    if (stat(target.c_str(), &found) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        failWithSystemReason(target);
    }
    if (!S_ISREG(found.st_mode))
        throw std::runtime_error(target.string() + " is not an ordinary file");
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        failWithSystemReason(target);
    return found;
}

std::string randomSuffix()
{
    std::uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, 0) != sizeof bits)
        throw std::system_error(errno, std::generic_category(), "no name for the new save");
    constexpr auto DIGITS = "0123456789abcdef";
    std::string suffix;
    for (int digit = 0; digit < 16; ++digit, bits >>= 4)
        suffix += DIGITS[bits & 0xf];
    return suffix;
}

/// A new file, which only this save has made, and which goes again unless it is kept.
class TemporaryFile {
public:
    /// Beside the save, so that it can take the save's place.
    TemporaryFile(const fs::path& save, mode_t mode) : save(save)
    {
        for (int tries = 0; file.get() < 0; ++tries) {
            path = save.parent_path() / (".drovanta-save-" + randomSuffix());
            file = FileDescriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
            if (file.get() < 0 && (errno != EEXIST || tries == MOST_TEMPORARY_NAMES))
                failWithSystemReason(save);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile()
    {
        if (!kept)
            unlink(path.c_str());
    }

    /// The owner may be out of the player's reach; the permissions are not.
    void takeOn(const struct stat& old) const
    {
        if (fchown(file.get(), old.st_uid, old.st_gid) != 0)
            (void)fchown(file.get(), static_cast<uid_t>(-1), old.st_gid);
        if (fchmod(file.get(), old.st_mode & 07777) != 0)
            failWithSystemReason(save);
    }

    void write(std::string_view text) const
    {
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t written = ::write(file.get(), text.data() + done, text.size() - done);
            if (written < 0 && errno != EINTR)
                failWithSystemReason(save);
            done += static_cast<std::size_t>(std::max<ssize_t>(written, 0));
        }
        if (fsync(file.get()) != 0)
            failWithSystemReason(save);
    }

    void takeItsPlace()
    {
        if (close(file.release()) != 0)
            failWithSystemReason(save);
        if (std::rename(path.c_str(), save.c_str()) != 0)
            failWithSystemReason(save);
        kept = true;
    }

private:
    fs::path save;
    fs::path path;
    FileDescriptor file;
    bool kept = false;
};

/// So that the new name survives a crash of the machine, as the bytes do.
void syncFolder(const fs::path& folder)
{
    const FileDescriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.get() >= 0)
        fsync(descriptor.get());
}

}

std::string readSaveFile(const fs::path& path)
{
    const FileDescriptor file = openOrdinaryFile(path);
    if (sizeOf(file, path) > LARGEST_SAVE_FILE)
        throw std::runtime_error(path.string() + " is larger than " + std::to_string(LARGEST_SAVE_FILE)
                                 + " bytes");
    return readSome(file, LARGEST_SAVE_FILE, path);
}

void writeSaveFile(const fs::path& path, std::string_view text)
{
    // A link is followed, so that it still leads to the save afterwards.
    const fs::path target = followLinks(path);
    const auto old = replacedFile(target);

    // The old file stays whole until the new one is on the disk, and then gives way in one step.
    TemporaryFile file(target, old ? PRIVATE_MODE : NEW_FILE_MODE);
    if (old)
        file.takeOn(*old);
    file.write(text);
    file.takeItsPlace();
    syncFolder(target.parent_path());
}

}
