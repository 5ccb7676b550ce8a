#include "services/SaveFiles.h"

#include "host/Quoting.h"
#include "services/AccessList.h"
#include "services/ExtendedAttributes.h"
#include "services/OrdinaryFile.h"
#include "services/OwnFiles.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <optional>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace drov {

namespace fs = std::filesystem;

namespace {

constexpr int MOST_LINKS = 40;            // in a row, as many as the system follows
constexpr int MOST_TEMPORARY_NAMES = 16;  // tried before giving up
constexpr mode_t NEW_FILE_MODE = 0666;    // less the player's umask, as for any new file
constexpr mode_t PRIVATE_MODE = 0600;     // until the replaced file's own permissions are set
// As long as a save waits for another game that is writing the same file, and how often it looks again.
constexpr auto LOCK_PATIENCE = std::chrono::seconds(3);
constexpr auto LOCK_RETRY = std::chrono::milliseconds(50);

[[noreturn]] void fail(int error, const std::string& about)
{
    throw std::system_error(error, std::generic_category(), about);
}

/// Whether everyone may make names in the folder, which has the sticky bit, as /tmp does: the kind of folder
/// where the system guards the links that others plant.
bool sharedByEveryone(const struct stat& folder)
{
    constexpr mode_t SHARED = S_ISVTX | S_IWOTH;
    return (folder.st_mode & SHARED) == SHARED;
}

/// Whether the system, where it guards folders that everyone may write, would follow a link there: in such a
/// folder, only the player's own links and those of the folder's owner. Another user could otherwise plant
/// one that leads a save over any file that the player may write.
bool mayFollow(const struct stat& link, const struct stat& folder)
{
    return !sharedByEveryone(folder) || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

/// Throws unless the text of a link of the system's own, such as those under /proc/self/fd, names the thing
/// that the link itself leads to. One to a pipe or a socket names none, and one to a removed file names a
/// file that is not there, which a save would make anew under a name of the system's words.
void expectNamesWhatItLeadsTo(int folder, const fs::path& link, const fs::path& target)
{
    struct stat itself {};
    struct stat named {};
    if (fstatat(folder, link.filename().c_str(), &itself, 0) != 0)
        failWithSystemReason(link);
    if (stat((link.parent_path() / target).c_str(), &named) == 0 && sameFile(named, itself))
        return;
    expectOrdinaryFile(link, itself.st_mode);
    throw std::runtime_error(inQuotes(link) + " leads to a file that has no name any more");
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
    if (struct statfs kind{}; fstatfs(folder.get(), &kind) == 0 && kind.f_type == PROC_SUPER_MAGIC)
        expectNamesWhatItLeadsTo(folder.get(), link, target);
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

/// The file that a save replaces, opened once, so that all that the new one takes from it is of one file.
struct ReplacedFile {
    FileDescriptor file;
    struct stat status;
    AccessList accessList;
    ExtendedAttributes attributes;
};

/// The file that a save replaces, if there is one. The player must be allowed to write it, and it must be
/// none that the game holds for anything else.
std::optional<ReplacedFile> openReplacedFile(const fs::path& chosen, const fs::path& target,
                                             const fs::path& pack)
{
    struct stat found {};
    if (stat(target.c_str(), &found) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        failWithSystemReason(target);
    }
    // Before it is opened, as a device may do something of its own when it is, and the game's own program
    // cannot be opened for writing while it runs.
    expectOrdinaryFile(target, found.st_mode);
    expectNotTheGamesOwn(chosen, target, found, -1, pack);
    // For writing, which a read-only file or file system refuses, and without waiting, as a pipe would.
    FileDescriptor file(open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0 || fstat(file.get(), &found) != 0)
        failWithSystemReason(target);
    expectOrdinaryFile(target, found.st_mode);
    expectNotTheGamesOwn(chosen, target, found, file.get(), pack);
    if (fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK) != 0)
        failWithSystemReason(target);
    AccessList accessList(file.get(), target);
    ExtendedAttributes attributes(file.get(), target);
    return ReplacedFile{std::move(file), found, std::move(accessList), std::move(attributes)};
}

/// Throws unless the name leads to that file still.
void expectStillThere(const fs::path& save, const struct stat& old)
{
    struct stat found {};
    if (lstat(save.c_str(), &found) != 0 && errno != ENOENT)
        failWithSystemReason(save);
    if (!sameFile(found, old))
        throw std::runtime_error(inQuotes(save) + " was replaced while the game was saving over it");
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

/// Writes all of the text from the start of the file.
void writeAll(const FileDescriptor& file, std::string_view text, const fs::path& save)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written =
            pwrite(file.get(), text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (written < 0 && errno != EINTR)
            failWithSystemReason(save);
        done += static_cast<std::size_t>(std::max<ssize_t>(written, 0));
    }
}

/// Whether the reason that no new file can be made beside the save leaves the old file to be written: the
/// player may not write the folder, which has no file left to give, or a name beside the save is too long.
bool oldFileWritable(const std::system_error& noNewFile)
{
    switch (noNewFile.code().value()) {
    case EACCES:
    case EPERM:
    case ENOSPC:
    case EDQUOT:
    case ENAMETOOLONG: return true;
    default: return false;
    }
}

/// Whether the system keeps every name that the folder has, as it does where it is marked append-only: a name
/// can be added, but none taken away or replaced.
bool keepsEveryName(const fs::path& folder)
{
    const FileDescriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
    int flags = 0;
    return descriptor.get() >= 0 && ioctl(descriptor.get(), FS_IOC_GETFLAGS, &flags) == 0
           && (flags & FS_APPEND_FL) != 0;
}

/// Whether a failed rename leaves the old file to be written: the name is a mount point, or the folder lets
/// nothing take a name's place.
bool renameRefused(int error)
{
    return error == EBUSY || error == EPERM;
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
        if (!gone)
            unlink(path.c_str());
    }

    int descriptor() const { return file.get(); }

    /// Whether the new file could be given the old one's owner and group.
    bool takeOwner(const struct stat& old) const
    {
        if (fchown(file.get(), old.st_uid, old.st_gid) == 0)
            return true;
        // In a user namespace that does not know the owner, it is said to be invalid.
        if (errno == EPERM || errno == EINVAL)
            return false;
        failWithSystemReason(save);
    }

    /// After the owner, whose change clears the set-user and set-group bits.
    void takeMode(const struct stat& old) const
    {
        if (fchmod(file.get(), old.st_mode & 07777) != 0)
            failWithSystemReason(save);
    }

    void write(std::string_view text) const { writeAll(file, text, save); }

    /// Once it is on the disk. False where the system refused it the old one's place, which is then as it
    /// was.
    bool takeItsPlace()
    {
        if (fsync(file.get()) != 0 || close(file.release()) != 0)
            failWithSystemReason(save);
        if (std::rename(path.c_str(), save.c_str()) != 0) {
            if (renameRefused(errno))
                return false;
            failWithSystemReason(save);
        }
        gone = true;
        return true;
    }

    /// Nothing where it has gone; else what is left, and why, in words.
    std::string remove()
    {
        gone = true;
        if (unlink(path.c_str()) == 0 || errno == ENOENT)
            return "";
        return "its new file " + inQuotes(path) + " could not be removed: " + std::strerror(errno);
    }

    /// Runs the steps, and where one fails takes the new file away, or else names it in the failure.
    template <typename Steps>
    auto removedOnFailure(const Steps& steps)
    {
        try {
            return steps();
        } catch (const std::exception& failure) {
            if (const std::string left = remove(); !left.empty())
                throw std::runtime_error(failure.what() + (", and " + left));
            throw;
        }
    }

private:
    fs::path save;
    fs::path path;
    FileDescriptor file;
    bool gone = false;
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

/// Holds the file for this game alone while it writes into it, so that two games saving into one file never
/// mix their bytes: the later one waits a while for the other, and then gives up. Where the file system keeps
/// no such locks, the file is written as before.
class WritingLock {
public:
    WritingLock(const FileDescriptor& file, const fs::path& save) : file(file.get())
    {
        const auto giveUpAt = std::chrono::steady_clock::now() + LOCK_PATIENCE;
        while (flock(this->file, LOCK_EX | LOCK_NB) != 0) {
            if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL)
                return;
            if (errno != EWOULDBLOCK && errno != EINTR)
                failWithSystemReason(save);
            if (std::chrono::steady_clock::now() >= giveUpAt)
                throw std::runtime_error(inQuotes(save)
                                         + " is being saved by another game, which held it for "
                                         + std::to_string(LOCK_PATIENCE.count()) + " seconds");
            std::this_thread::sleep_for(LOCK_RETRY);
        }
        held = true;
    }
    WritingLock(const WritingLock&) = delete;
    WritingLock& operator=(const WritingLock&) = delete;
    ~WritingLock()
    {
        if (held)
            flock(file, LOCK_UN);
    }

private:
    int file;
    bool held = false;
};

/// Throws where the file has other names in a folder that everyone may write. Anybody could have made one of
/// them, to any file of the player's that the system lets them name, and nobody can tell who did; written in
/// place, the save would land in that file.
void expectNoOtherNames(const fs::path& save, const FileDescriptor& file)
{
    struct stat found {};
    struct stat folder {};
    if (fstat(file.get(), &found) != 0 || stat(save.parent_path().c_str(), &folder) != 0)
        failWithSystemReason(save);
    if (found.st_nlink > 1 && sharedByEveryone(folder))
        throw std::runtime_error(inQuotes(save)
                                 + " has other names, in a folder that everyone may write, so the"
                                   " game does not write into it");
}

/// Writes the save into the old file itself, which keeps it the owner's, with all that it has. Room for all
/// of it is made before the old bytes are touched, so that a full disk or a limit leaves them whole.
void writeInPlace(const fs::path& save, const ReplacedFile& old, std::string_view text)
{
    expectStillThere(save, old.status);
    expectNoOtherNames(save, old.file);
    const WritingLock lock(old.file, save);
    const auto size = static_cast<off_t>(text.size());
    if (text.size() > largestFileAllowed())
        fail(EFBIG, inQuotes(save));
    // Without a way to make room, a save that fits in the old one's bytes needs none.
    if (fallocate(old.file.get(), 0, 0, size) != 0) {
        const bool fitsAlready = errno == EOPNOTSUPP && size <= old.status.st_size;
        if (!fitsAlready)
            failWithSystemReason(save);
    }
    writeAll(old.file, text, save);
    if (ftruncate(old.file.get(), size) != 0 || fsync(old.file.get()) != 0)
        failWithSystemReason(save);
}

/// In a folder that keeps every name, the save's own: made there, as nothing can take its place later.
void writeNewFileInPlace(const fs::path& target, std::string_view text)
{
    FileDescriptor file(
        open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NEW_FILE_MODE));
    struct stat found {};
    if (file.get() < 0 || fstat(file.get(), &found) != 0)
        failWithSystemReason(target);
    AccessList accessList(file.get(), target);
    ExtendedAttributes attributes(file.get(), target);
    const ReplacedFile made{std::move(file), found, std::move(accessList), std::move(attributes)};
    try {
        writeInPlace(target, made, text);
    } catch (const std::exception& failure) {
        if (unlink(target.c_str()) == 0)
            throw;
        throw std::runtime_error(
            failure.what()
            + (", and the file begun could not be removed: " + std::string(std::strerror(errno))));
    }
    syncFolder(target.parent_path());
}

void writeNewFile(const fs::path& target, std::string_view text)
{
    if (keepsEveryName(target.parent_path()))
        return writeNewFileInPlace(target, text);
    TemporaryFile file(target, NEW_FILE_MODE);
    file.removedOnFailure([&] {
        file.write(text);
        if (!file.takeItsPlace())
            failWithSystemReason(target);
    });
    syncFolder(target.parent_path());
}

/// Writes the save to a new file, which then takes the old one's place in one step, so that a failure leaves
/// the old one whole. Nothing, and nothing kept, where the old file may be written but no new one can be made
/// beside it, or given the old one's owner, or take its place.
std::optional<SaveNotes> replaceInOneStep(const fs::path& target, const ReplacedFile& old,
                                          std::string_view text)
{
    // A new file there could never go again.
    if (keepsEveryName(target.parent_path()))
        return std::nullopt;
    std::optional<TemporaryFile> file;
    try {
        file.emplace(target, PRIVATE_MODE);
    } catch (const std::system_error& noNewFile) {
        if (oldFileWritable(noNewFile))
            return std::nullopt;
        throw;
    }
    return file->removedOnFailure([&]() -> std::optional<SaveNotes> {
        // No moment lets in anybody whom the old file shuts out. A folder's default list gives the new file
        // its entries, but masked off by its private mode. The owner and group come first, so that the old
        // group's permissions never stand for another; then the old list takes the place of the inherited
        // one, and only then does the mode open the mask, as far as the old one does.
        if (!file->takeOwner(old.status))
            return std::nullopt;
        old.accessList.giveTo(file->descriptor(), target);
        file->write(text);
        // After the bytes, whose writing would clear a file's capabilities.
        SaveNotes notes{.notCarried = old.attributes.giveTo(file->descriptor())};
        file->takeMode(old.status);
        expectStillThere(target, old.status);
        if (!file->takeItsPlace()) {
            notes.strayLeft = file->remove();
            writeInPlace(target, old, text);
            return notes;
        }
        syncFolder(target.parent_path());
        return notes;
    });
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

SaveNotes writeSaveFile(const fs::path& path, std::string_view text, const fs::path& pack)
{
    // A link is followed, so that it still leads to the save afterwards.
    const fs::path target = followLinks(path);
    const std::optional<ReplacedFile> old = openReplacedFile(path, target, pack);
    if (!old) {
        writeNewFile(target, text);
        return {};
    }
    if (std::optional<SaveNotes> notes = replaceInOneStep(target, *old, text))
        return *notes;
    writeInPlace(target, *old, text);
    return {};
}

}
