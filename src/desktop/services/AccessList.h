#pragma once

#include <filesystem>
#include <memory>
#include <sys/acl.h>

namespace drov {

/// Who may read or write a file, as its access list says: its owner, group and others, and anyone else whom
/// the list names.
class AccessList {
public:
    /// That of the open file, or none where its file system has no lists. Throws, saying why, where it cannot
    /// be read.
    AccessList(int file, const std::filesystem::path& path);

    /// Gives it to another open file, in place of the one that it had. Throws, saying why, where it cannot be
    /// given, unless the permissions alone say all that it says.
    void giveTo(int file, const std::filesystem::path& path) const;

private:
    struct Release {
        void operator()(acl_t list) const;
    };

    std::unique_ptr<std::remove_pointer_t<acl_t>, Release> list;
};

}
