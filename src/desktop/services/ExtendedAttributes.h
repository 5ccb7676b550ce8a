#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drov {

/// The extended attributes of an open file that a faithful copy of it keeps: the player's own (`user.`), a
/// security label and the like. Left out are those that the system's list (/etc/xattr.conf) says to leave
/// behind, and the access lists, which go with the permissions.
class ExtendedAttributes {
public:
    /// Those of the open file. Throws, saying why, where they cannot be listed.
    ExtendedAttributes(int file, const std::filesystem::path& path);

    /// Gives them to another open file. Those that could not be read or given, each named, in quotes, with
    /// the reason.
    std::vector<std::string> giveTo(int file) const;

private:
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::vector<Attribute> attributes;
    std::vector<std::string> unread;
};

}
