#pragma once

#include "assets/Assets.h"
#include "clips/ClipBuilder.h"
#include "clips/ClipFile.h"

#include <filesystem>
#include <memory>
#include <set>

namespace drov::pack {

/// The files in and below `folder` that have the extension, in order of path.
std::vector<std::filesystem::path> findSources(const std::filesystem::path& folder,
                                               std::string_view extension);

/// Turns clip sources into clips. A faulty source throws a SourceError.
class ClipCompiler {
public:
    /// `use` names files from `clipFolder`.
    explicit ClipCompiler(std::filesystem::path clipFolder);

    /// Takes in a file and gives the names of the clips to which it adds frames.
    std::vector<std::string> add(const std::filesystem::path& path);

    /// Takes in the folder's other clips, so that they can be children. Files with faults are passed over.
    void addRestOfFolder();

    /// Builds the clip, and its children, unless that has been done.
    const ClipDef& clip(const std::string& name);

private:
    struct Block {
        ClipFile* file = nullptr;
        const Statement* statement = nullptr;
    };

    ClipFile& load(const std::filesystem::path& path);
    ClipFile& loadUsed(const Statement& use);
    void checkChild(const ClipBuilder::ChildUse& use);

    std::filesystem::path folder;
    std::map<std::filesystem::path, std::unique_ptr<ClipFile>> files;
    std::set<std::filesystem::path> beingLoaded;
    std::map<std::string, std::vector<Block>> blocks;
    std::map<std::string, ClipDef> built;
    std::set<std::string> beingBuilt;
};

}
