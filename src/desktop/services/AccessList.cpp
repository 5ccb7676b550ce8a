#include "services/AccessList.h"

#include "services/OrdinaryFile.h"

#include <acl/libacl.h>
#include <cerrno>

namespace drov {

void AccessList::Release::operator()(acl_t list) const
{
    acl_free(list);
}

AccessList::AccessList(int file, const std::filesystem::path& path) : list(acl_get_fd(file))
{
    // A file system without access lists: the permissions say it all, and a new file there has none either.
    if (!list && errno != ENOTSUP)
        failWithSystemReason(path);
}

void AccessList::giveTo(int file, const std::filesystem::path& path) const
{
    if (!list)
        return;
    // Only a list that names nobody but owner, group and others is the same as the permissions.
    const bool namesOthers = acl_equiv_mode(list.get(), nullptr) != 0;
    if (acl_set_fd(file, list.get()) != 0 && (namesOthers || errno != ENOTSUP))
        failWithSystemReason(path);
}

}
