#include "services/SaveFiles.h"

#include "host/Quoting.h"
#include "services/AccessList.h"
#include "services/ExtendedAttributes.h"
#include "services/OrdinaryFile.h"
#include "services/OwnFiles.h"
#include "services/SaveFolder.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace drov {

namespace fs = std::filesystem;

namespace {

constexpr int MOST_TEMPORARY_NAMES = 16;  // tried before giving up
constexpr mode_t NEW_FILE_MODE = 0666;    // less the player's umask, as for any new file
constexpr mode_t PRIVATE_MODE = 0600;     // until the replaced file's own permissions are set
// As long as a save waits for another game that is writing the same file, and how often it looks again.
constexpr auto LOCK_PATIENCE = std::chrono::seconds(3);
constexpr auto LOCK_RETRY = std::chrono::milliseconds(50);

/// The file that a save replaces, opened once, so that all that the new one takes from it is of one file.
struct ReplacedFile {
    FileDescriptor file;
    struct stat status;
    AccessList accessList;
    ExtendedAttributes attributes;
};

/// The file that a save replaces, if there is one. The player must be allowed to write it, and it must be
/// none that the game holds for anything else.
std::optional<ReplacedFile> openReplacedFile(const fs::path& chosen, const SaveFolder& where,
                                             const fs::path& pack)
{
    const fs::path& target = where.path();
    struct stat found {};
    if (fstatat(where.descriptor(), where.name(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        failWithSystemReason(target);
    }
    // Before it is opened, as a device may do something of its own when it is, and the game's own program
    // cannot be opened for writing while it runs.
    expectOrdinaryFile(target, found.st_mode);
    expectNotTheGamesOwn(chosen, target, found, -1, pack);
    // For writing, which a read-only file or file system refuses, and without waiting, as a pipe would.
    FileDescriptor file(
        openat(where.descriptor(), where.name(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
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
void expectStillThere(const SaveFolder& where, const struct stat& old)
{
    struct stat found {};
    if (fstatat(where.descriptor(), where.name(), &found, AT_SYMLINK_NOFOLLOW) != 0 && errno != ENOENT)
        failWithSystemReason(where.path());
    if (!sameFile(found, old))
        throw std::runtime_error(inQuotes(where.path()) + " was replaced while the game was saving over it");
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
    TemporaryFile(const SaveFolder& where, mode_t mode) : where(where)
    {
        for (int tries = 0; file.get() < 0; ++tries) {
            name = ".drovanta-save-" + randomSuffix();
            file = FileDescriptor(
                openat(where.descriptor(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
            // What stops it is the folder, which the player may not write, or which has no room.
            if (file.get() < 0 && (errno != EEXIST || tries == MOST_TEMPORARY_NAMES))
                fail(errno, "no new file can be made in " + inQuotes(where.path().parent_path()));
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile()
    {
        if (!gone)
            unlinkat(where.descriptor(), name.c_str(), 0);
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
        failWithSystemReason(where.path());
    }

    /// After the owner, whose change clears the set-user and set-group bits.
    void takeMode(const struct stat& old) const
    {
        if (fchmod(file.get(), old.st_mode & 07777) != 0)
            failWithSystemReason(where.path());
    }

    void write(std::string_view text) const { writeAll(file, text, where.path()); }

    /// Once it is on the disk. False where the system refused it the old one's place, which is then as it
    /// was.
    bool takeItsPlace()
    {
        if (fsync(file.get()) != 0 || close(file.release()) != 0)
            failWithSystemReason(where.path());
        if (renameat(where.descriptor(), name.c_str(), where.descriptor(), where.name()) != 0) {
            if (renameRefused(errno))
                return false;
            failWithSystemReason(where.path());
        }
        gone = true;
        return true;
    }

    /// Nothing where it has gone; else what is left, and why, in words.
    std::string remove()
    {
        if (std::exchange(gone, true))
            return "";
        if (unlinkat(where.descriptor(), name.c_str(), 0) == 0 || errno == ENOENT)
            return "";
        return "its new file " + inQuotes(where.pathOf(name))
               + " could not be removed: " + std::strerror(errno);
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
    const SaveFolder& where;
    std::string name;
    FileDescriptor file;
    bool gone = false;
};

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
void expectNoOtherNames(const SaveFolder& where, const FileDescriptor& file)
{
    struct stat found {};
    if (fstat(file.get(), &found) != 0)
        failWithSystemReason(where.path());
    if (found.st_nlink > 1 && sharedByEveryone(where.status()))
        throw std::runtime_error(inQuotes(where.path())
                                 + " has other names, in a folder that everyone may write, so the"
                                   " game does not write into it");
}

/// Writes the save into the old file itself, which keeps it the owner's, with all that it has. Room for all
/// of it is made before the old bytes are touched, so that a full disk or a limit leaves them whole.
void writeInPlace(const SaveFolder& where, const ReplacedFile& old, std::string_view text)
{
    const fs::path& save = where.path();
    expectStillThere(where, old.status);
    expectNoOtherNames(where, old.file);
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
void writeNewFileInPlace(const SaveFolder& where, std::string_view text)
{
    const fs::path& target = where.path();
    FileDescriptor file(openat(where.descriptor(), where.name(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NEW_FILE_MODE));
    struct stat found {};
    if (file.get() < 0 || fstat(file.get(), &found) != 0)
        failWithSystemReason(target);
    AccessList accessList(file.get(), target);
    ExtendedAttributes attributes(file.get(), target);
    const ReplacedFile made{std::move(file), found, std::move(accessList), std::move(attributes)};
    try {
        writeInPlace(where, made, text);
    } catch (const std::exception& failure) {
        if (unlinkat(where.descriptor(), where.name(), 0) == 0)
            throw;
        throw std::runtime_error(
            failure.what()
            + (", and the file begun could not be removed: " + std::string(std::strerror(errno))));
    }
    where.sync();
}

void writeNewFile(const SaveFolder& where, std::string_view text)
{
    if (where.keepsEveryName())
        return writeNewFileInPlace(where, text);
    TemporaryFile file(where, NEW_FILE_MODE);
    file.removedOnFailure([&] {
        file.write(text);
        if (!file.takeItsPlace())
            failWithSystemReason(where.path());
    });
    where.sync();
}

/// Writes the save to a new file, which then takes the old one's place in one step, so that a failure leaves
/// the old one whole. Nothing, and nothing kept, where the old file may be written but no new one can be made
/// beside it, or given the old one's owner, or take its place.
std::optional<SaveNotes> replaceInOneStep(const SaveFolder& where, const ReplacedFile& old,
                                          std::string_view text)
{
    // A new file there could never go again.
    if (where.keepsEveryName())
        return std::nullopt;
    std::optional<TemporaryFile> file;
    try {
        file.emplace(where, PRIVATE_MODE);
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
        old.accessList.giveTo(file->descriptor(), where.path());
        file->write(text);
        // After the bytes, whose writing would clear a file's capabilities.
        SaveNotes notes{.notCarried = old.attributes.giveTo(file->descriptor())};
        file->takeMode(old.status);
        expectStillThere(where, old.status);
        if (!file->takeItsPlace()) {
            notes.strayLeft = file->remove();
            writeInPlace(where, old, text);
            return notes;
        }
        where.sync();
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
    // Links are followed, so that they still lead to the save afterwards.
    const SaveFolder where(path);
    const std::optional<ReplacedFile> old = openReplacedFile(path, where, pack);
    if (!old) {
        writeNewFile(where, text);
        return {};
    }
    if (std::optional<SaveNotes> notes = replaceInOneStep(where, *old, text))
        return *notes;
    writeInPlace(where, *old, text);
    return {};
}

}
