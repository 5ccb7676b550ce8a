#include "services/SaveFiles.h"

#include "host/Quoting.h"
#include "services/AccessList.h"
#include "services/OrdinaryFile.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace drov {

namespace fs = std::filesystem;

namespace {

constexpr int MOST_LINKS = 40;            // in a row, as many as the system follows
constexpr int MOST_TEMPORARY_NAMES = 16;  // tried before giving up
constexpr mode_t NEW_FILE_MODE = 0666;    // less the player's umask, as for any new file
constexpr mode_t PRIVATE_MODE = 0600;     // until the replaced file's own permissions are set

[[noreturn]] void fail(int error, const std::string& about)
{
    throw std::system_error(error, std::generic_category(), about);
}

/// Whether the system, where it guards folders that everyone may write, would follow a link there: in such a
/// folder with the sticky bit, as /tmp is, only the player's own links and those of the folder's owner.
/// Another user could otherwise plant one that leads a save over any file that the player may write.
bool mayFollow(const struct stat& link, const struct stat& folder)
{
    constexpr mode_t SHARED = S_ISVTX | S_IWOTH;
    return (folder.st_mode & SHARED) != SHARED || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

/// Where the link leads, read in the same folder as its owner and the folder's, so that none can be swapped
/// for another in between.
fs::path linkTarget(const fs::path& link)
{
    const fs::path folderPath = link.has_parent_path() ? link.parent_path() : ".";
    const FileDescriptor folder(open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat folderFound {};
    struct stat linkFound {};
    if (folder.get() < 0 || fstat(folder.get(), &folderFound) != 0
        || fstatat(folder.get(), link.filename().c_str(), &linkFound, AT_SYMLINK_NOFOLLOW) != 0)
        failWithSystemReason(link);
    if (!mayFollow(linkFound, folderFound))
        throw std::runtime_error(inQuotes(link)
                                 + " is another user's link, in a folder that everyone may write, so the game"
                                   " does not follow it");
    std::string target(PATH_MAX, '\0');
    const ssize_t length = readlinkat(folder.get(), link.filename().c_str(), target.data(), target.size());
    if (length < 0)
        failWithSystemReason(link);
    target.resize(static_cast<std::size_t>(length));
    return target;
}

/// Where a chain of links ends, even when nothing is there yet. Each link on the way must be one to follow.
fs::path followLinks(fs::path path)
{
    if (std::error_code unknown; !path.is_absolute())
        path = fs::absolute(path, unknown);
    for (int links = 0;; ++links) {
        struct stat found {};
        if (lstat(path.c_str(), &found) != 0) {
            if (errno == ENOENT)
                return path;
            failWithSystemReason(path);
        }
        if (!S_ISLNK(found.st_mode))
            return path;
        if (links == MOST_LINKS)
            fail(ELOOP, inQuotes(path));
        // Not tidied: a ".." in it belongs to wherever the folders before it lead.
        path = path.parent_path() / linkTarget(path);
    }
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
    expectOrdinaryFile(target, found.st_mode);
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        failWithSystemReason(target);
    return found;
}

std::string randomSuffix()
{
    std::uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, 0) != sizeof bits)
        fail(errno, "no name for the new save");
    constexpr auto DIGITS = "0123456789abcdef";
    std::string suffix;
    for (int digit = 0; digit < 16; ++digit, bits >>= 4)
        suffix += DIGITS[bits & 0xf];
    return suffix;
}

/// Writes all of the text from the start of the file, and waits until it is on the disk.
void writeAll(const FileDescriptor& file, std::string_view text, const fs::path& save)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written =
            pwrite(file.get(), text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (written < 0 && errno != EINTR)
            failWithSystemReason(save);
        done += static_cast<std::size_t>(std::max<ssize_t>(written, 0));
    }
    if (fsync(file.get()) != 0)
        failWithSystemReason(save);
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
            // What stops it is the folder, which the player may not write, or which has no room.
            if (file.get() < 0 && (errno != EEXIST || tries == MOST_TEMPORARY_NAMES))
                fail(errno, "no new file can be made in " + inQuotes(save.parent_path()));
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile()
    {
        if (!kept)
            unlink(path.c_str());
    }

    /// Whether the new file could be given the old one's owner, group, permissions and access list.
    bool takeOn(const struct stat& old) const
    {
        if (fchown(file.get(), old.st_uid, old.st_gid) != 0) {
            if (errno == EPERM)
                return false;
            failWithSystemReason(save);
        }
        if (fchmod(file.get(), old.st_mode & 07777) != 0)
            failWithSystemReason(save);
        copyAccessList(save, file.get());
        return true;
    }

    void write(std::string_view text) const { writeAll(file, text, save); }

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

/// The largest file that the player may write, in bytes.
std::uint64_t largestFileAllowed()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return UINT64_MAX;
    return limit.rlim_cur;
}

/// Writes the save into the old file itself, which keeps it the owner's. Room for all of it is made before
/// the old bytes are touched, so that a full disk or a limit leaves them whole.
void writeInPlace(const fs::path& save, const struct stat& old, std::string_view text)
{
    const FileDescriptor file(open(save.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        failWithSystemReason(save);
    struct stat opened {};
    if (fstat(file.get(), &opened) != 0)
        failWithSystemReason(save);
    if (opened.st_dev != old.st_dev || opened.st_ino != old.st_ino)
        throw std::runtime_error(inQuotes(save) + " was replaced while the game was saving over it");

    const auto size = static_cast<off_t>(text.size());
    if (text.size() > largestFileAllowed())
        fail(EFBIG, inQuotes(save));
    // Without a way to make room, a save that fits in the old one's bytes needs none.
    if (fallocate(file.get(), 0, 0, size) != 0) {
        const bool fitsAlready = errno == EOPNOTSUPP && size <= old.st_size;
        if (!fitsAlready)
            failWithSystemReason(save);
    }
    writeAll(file, text, save);
    if (ftruncate(file.get(), size) != 0 || fsync(file.get()) != 0)
        failWithSystemReason(save);
}

/// Writes the save to a new file, which then takes the old one's place in one step, so that a failure leaves
/// the old one whole. False, with nothing written, where the new file cannot be given the old one's owner.
bool replaceInOneStep(const fs::path& target, const std::optional<struct stat>& old, std::string_view text)
{
    TemporaryFile file(target, old ? PRIVATE_MODE : NEW_FILE_MODE);
    if (old && !file.takeOn(*old))
        return false;
    file.write(text);
    file.takeItsPlace();
    syncFolder(target.parent_path());
    return true;
}

}

std::string readSaveFile(const fs::path& path)
{
    const FileDescriptor file = openOrdinaryFile(path);
    if (sizeOf(file, path) > LARGEST_SAVE_FILE)
        throw std::runtime_error(inQuotes(path) + " is larger than " + std::to_string(LARGEST_SAVE_FILE)
                                 + " bytes");
    return readSome(file, LARGEST_SAVE_FILE, path);
}

void writeSaveFile(const fs::path& path, std::string_view text)
{
    // A link is followed, so that it still leads to the save afterwards.
    const fs::path target = followLinks(path);
    const auto old = replacedFile(target);
    if (!replaceInOneStep(target, old, text))
        writeInPlace(target, *old, text);
}

}
