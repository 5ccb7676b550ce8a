#include "services/AccessList.h"

#include "services/OrdinaryFile.h"

#include <acl/libacl.h>
#include <cerrno>
#include <memory>
#include <sys/acl.h>

namespace drov {

namespace {

struct ListRelease {
    void operator()(acl_t list) const { acl_free(list); }
};
using AccessList = std::unique_ptr<std::remove_pointer_t<acl_t>, ListRelease>;

}

void copyAccessList(const std::filesystem::path& from, int to)
{
    const AccessList list(acl_get_file(from.c_str(), ACL_TYPE_ACCESS));
    if (!list) {
        // A file system without access lists: the permissions say it all, and they are given already.
        if (errno == ENOTSUP)
            return;
        failWithSystemReason(from);
    }
    // Only a list that names nobody but owner, group and others is the same as the permissions.
    const bool namesOthers = acl_equiv_mode(list.get(), nullptr) != 0;
    if (acl_set_fd(to, list.get()) != 0 && (namesOthers || errno != ENOTSUP))
        failWithSystemReason(from);
}

}
