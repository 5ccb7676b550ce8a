#include "services/SaveFolder.h"

#include "host/Quoting.h"

#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace drov {

namespace fs = std::filesystem;

namespace {

constexpr int MOST_LINKS = 40;  // in a row, as many as the system follows

/// Whether the system, where it guards folders that everyone may write, would follow a link there: in such a
/// folder, only the player's own links and those of the folder's owner.
bool mayFollow(const struct stat& link, const struct stat& folder)
{
    return !sharedByEveryone(folder) || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

/// The names of the path, one by one, less those that stay where they are.
std::deque<std::string> namesOf(const fs::path& path)
{
    std::deque<std::string> names;
    for (const fs::path& name : path.relative_path()) {
        if (!name.empty() && name != ".")
            names.push_back(name);
    }
    return names;
}

FileDescriptor openPlace(int folder, const char* name)
{
    return FileDescriptor(openat(folder, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

/// Throws unless the text of a link of the system's own, such as those under /proc/self/fd, names the thing
/// that the link itself leads to. One to a pipe or a socket names none, one to a removed file names a file
/// that is not there, which a save would make anew under a name of the system's words, and one to the folder
/// of a process that sees other folders names one of those.
void expectNamesWhatItLeadsTo(int folder, const std::string& name, const fs::path& link,
                              const fs::path& target)
{
    struct stat itself {};
    struct stat named {};
    if (fstatat(folder, name.c_str(), &itself, 0) != 0)
        failWithSystemReason(link);
    if (fstatat(folder, target.c_str(), &named, 0) == 0 && sameFile(named, itself))
        return;
    if (S_ISDIR(itself.st_mode))
        throw std::runtime_error(inQuotes(link) + " leads to a folder that its name does not lead to");
    expectOrdinaryFile(link, itself.st_mode);
    throw std::runtime_error(inQuotes(link) + " leads to a file that has no name any more");
}

/// Where the link in the folder leads. Its owner, the folder's and its text are all read in that folder, so
/// that none can be swapped for another in between.
fs::path linkTarget(int folder, const std::string& name, const struct stat& link, const fs::path& said)
{
    struct stat folderFound {};
    if (fstat(folder, &folderFound) != 0)
        failWithSystemReason(said);
    if (!mayFollow(link, folderFound))
        throw std::runtime_error(inQuotes(said)
                                 + " is another user's link, in a folder that everyone may write, so the game"
                                   " does not follow it");
    std::string target(PATH_MAX, '\0');
    const ssize_t length = readlinkat(folder, name.c_str(), target.data(), target.size());
    if (length < 0)
        failWithSystemReason(said);
    target.resize(static_cast<std::size_t>(length));
    if (struct statfs kind{}; fstatfs(folder, &kind) == 0 && kind.f_type == PROC_SUPER_MAGIC)
        expectNamesWhatItLeadsTo(folder, name, said, target);
    return target;
}

}

bool sharedByEveryone(const struct stat& folder)
{
    constexpr mode_t SHARED = S_ISVTX | S_IWOTH;
    return (folder.st_mode & SHARED) == SHARED;
}

SaveFolder::SaveFolder(const fs::path& chosen)
{
    std::error_code unknown;
    shown = chosen.is_absolute() ? chosen : fs::absolute(chosen, unknown);
    folder = openPlace(AT_FDCWD, "/");
    fs::path here = "/";  // where the folder is, in words, with each link on the way to it followed
    std::deque<std::string> names = namesOf(shown);
    for (int links = 0; !names.empty();) {
        const std::string name = names.front();
        names.pop_front();
        const bool last = names.empty();
        struct stat found {};
        if (fstatat(folder.get(), name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && last) {
                file = name;
                return;
            }
            // A folder that is not there is the one where no new file can be made.
            if (errno == ENOENT)
                fail(errno, "no new file can be made in " + inQuotes(shown.parent_path()));
            failWithSystemReason(shown);
        }
        if (S_ISLNK(found.st_mode)) {
            if (links++ == MOST_LINKS)
                fail(ELOOP, inQuotes(shown));
            // The link that ends the path is named as the player would find it, the others where they stand.
            const fs::path target = linkTarget(folder.get(), name, found, last ? shown : here / name);
            // Not tidied: a ".." in it belongs to wherever the folders before it lead.
            if (last)
                shown = shown.parent_path() / target;
            if (target.is_absolute()) {
                folder = openPlace(AT_FDCWD, "/");
                here = "/";
            }
            const std::deque<std::string> leadsTo = namesOf(target);
            names.insert(names.begin(), leadsTo.begin(), leadsTo.end());
            continue;
        }
        if (last) {
            file = name;
            return;
        }
        // Not a link, but it may have become one since it was looked at, which is then no folder to open.
        FileDescriptor next = openPlace(folder.get(), name.c_str());
        if (next.get() < 0)
            failWithSystemReason(shown);
        folder = std::move(next);
        here /= name;
    }
    // The path ends in a folder: the root, a "." or "..", or a link to one of them.
    throw std::runtime_error(inQuotes(shown) + " is a folder, not a file");
}

struct stat SaveFolder::status() const
{
    struct stat found {};
    if (fstat(folder.get(), &found) != 0)
        failWithSystemReason(shown.parent_path());
    return found;
}

FileDescriptor SaveFolder::readable() const
{
    return FileDescriptor(openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
}

bool SaveFolder::keepsEveryName() const
{
    const FileDescriptor descriptor = readable();
    int flags = 0;
    return descriptor.get() >= 0 && ioctl(descriptor.get(), FS_IOC_GETFLAGS, &flags) == 0
           && (flags & FS_APPEND_FL) != 0;
}

void SaveFolder::sync() const
{
    const FileDescriptor descriptor = readable();
    // A folder that the player may write but not read cannot be opened to be synced at all.
    if (descriptor.get() < 0 && errno == EACCES)
        return;
    // Some file systems have no way to sync a folder, and say that it is not a thing to sync: there is
    // nothing more that the game could do about it.
    if (descriptor.get() < 0 || (fsync(descriptor.get()) != 0 && errno != EINVAL))
        fail(errno, "the folder of " + inQuotes(shown) + " could not be written to the disk");
}

}
