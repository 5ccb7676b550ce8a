#include "services/ExtendedAttributes.h"

#include "host/Quoting.h"
#include "services/OrdinaryFile.h"

#include <attr/libattr.h>
#include <cerrno>
#include <optional>
#include <sys/xattr.h>
#include <system_error>

namespace drov {

namespace {

/// All that a call that fills a buffer gives, or nothing, with the reason in errno. It is asked for the size
/// first, and again where the answer grew in between.
template <typename Fill>
std::optional<std::string> wholeAnswer(const Fill& fill)
{
    for (;;) {
        const ssize_t size = fill(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t filled = fill(bytes.data(), bytes.size());
        if (filled >= 0) {
            bytes.resize(static_cast<std::size_t>(filled));
            return bytes;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

std::optional<std::string> valueOf(int file, const std::string& name)
{
    return wholeAnswer(
        [&](char* into, std::size_t size) { return fgetxattr(file, name.c_str(), into, size); });
}

std::string notCarried(const std::string& name, int error)
{
    return inQuotes(name) + " (" + std::generic_category().message(error) + ")";
}

}

ExtendedAttributes::ExtendedAttributes(int file, const std::filesystem::path& path)
{
    const auto names =
        wholeAnswer([&](char* into, std::size_t size) { return flistxattr(file, into, size); });
    if (!names) {
        if (errno == ENOTSUP)
            return;
        failWithSystemReason(path);
    }
    // One name after another, each ended by a NUL.
    for (std::size_t start = 0; start < names->size();) {
        const std::string name = names->c_str() + start;
        start += name.size() + 1;
        const bool anAccessList = name.starts_with("system.posix_acl_");
        if (anAccessList || attr_copy_action(name.c_str(), nullptr) != 0)
            continue;
        if (auto value = valueOf(file, name))
            attributes.push_back({name, std::move(*value)});
        else if (errno != ENODATA)  // gone since it was listed
            unread.push_back(notCarried(name, errno));
    }
}

std::vector<std::string> ExtendedAttributes::giveTo(int file) const
{
    std::vector<std::string> notGiven = unread;
    for (const auto& [name, value] : attributes) {
        // Such as a label that the new file was given as it was made.
        if (valueOf(file, name) == value)
            continue;
        if (fsetxattr(file, name.c_str(), value.data(), value.size(), 0) != 0)
            notGiven.push_back(notCarried(name, errno));
    }
    return notGiven;
}

}
