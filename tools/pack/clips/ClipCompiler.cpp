/*
 * Loads clip sources, gathers the blocks of each clip by name and builds clips on demand. Loading
 * runs from add or addRestOfFolder into load, and every `use` leads back there through loadUsed.
 * Building runs through clip, which checks the children and so builds them too. Files and finished
 * clips are kept, so sources must be taken in before a clip is asked for: later blocks do not
 * reach one already built.
 */
#include "clips/ClipCompiler.h"

#include "clips/Arguments.h"
#include "common/Files.h"

namespace drov::pack {

namespace fs = std::filesystem;

namespace {

std::string clipName(const Statement& block)
{
    Arguments arguments(block);
    const std::string& name = arguments.word("a name");
    arguments.end();
    return name;
}

}

std::vector<fs::path> findSources(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> paths;
    if (!fs::exists(folder))
        return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension)
            paths.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the order in which blocks join a clip
    // the same everywhere.
    std::ranges::sort(paths);
    return paths;
}

ClipCompiler::ClipCompiler(fs::path clipFolder) : folder(std::move(clipFolder)) {}

std::vector<std::string> ClipCompiler::add(const fs::path& path)
{
    ClipFile& file = load(path);
    file.checkDefinitions();
    std::vector<std::string> names;
    for (const Statement* block : file.clips()) {
        names.push_back(clipName(*block));
        blocks[names.back()].push_back({&file, block});
    }
    return names;
}

void ClipCompiler::addRestOfFolder()
{
    decltype(blocks) others;
    for (const fs::path& path : findSources(folder, ".clip")) {
        try {
            ClipFile& file = load(path);
            for (const Statement* block : file.clips())
                others[clipName(*block)].push_back({&file, block});
        } catch (const SourceError&) {
            // The exception skipped the erase in load, and a key left behind would make a later
            // `use` of that file look circular.
            beingLoaded.clear();
        }
    }
    // Merge moves only names not yet known, so a clip from add keeps just the blocks it had.
    blocks.merge(others);
}

const ClipDef& ClipCompiler::clip(const std::string& name)
{
    if (const auto done = built.find(name); done != built.end())
        return done->second;

    ClipBuilder builder(name);
    for (const Block& block : blocks.at(name))
        builder.append(*block.statement, *block.file);
    // The name is marked while children are checked, because checkChild calls back into this
    // method.
    beingBuilt.insert(name);
    for (const auto& use : builder.childUses())
        checkChild(use);
    beingBuilt.erase(name);
    return built[name] = builder.take();
}

ClipFile& ClipCompiler::load(const fs::path& path)
{
    const fs::path key = fs::weakly_canonical(path);
    // Nested loads insert into the same map, but references to std::map elements stay valid.
    auto& file = files[key];
    if (!file) {
        beingLoaded.insert(key);
        file =
            std::make_unique<ClipFile>(parseStatements(path.string(), readFile(path)),
                                       [this](const Statement& use) -> ClipFile& { return loadUsed(use); });
        beingLoaded.erase(key);
    }
    return *file;
}

ClipFile& ClipCompiler::loadUsed(const Statement& use)
{
    Arguments arguments(use);
    const fs::path path = folder / (arguments.word("a file") + ".clip");
    arguments.endStep();
    if (!fs::exists(path))
        use.fail("there is no file " + path.string());
    // This must precede load, which would find the entry still null and parse the file again
    // without end.
    if (beingLoaded.contains(fs::weakly_canonical(path)))
        use.fail("'" + use.words[1] + "' uses this file in turn");
    return load(path);
}

void ClipCompiler::checkChild(const ClipBuilder::ChildUse& use)
{
    if (!blocks.contains(use.clip))
        use.step->fail("unknown clip '" + use.clip + "'");
    if (beingBuilt.contains(use.clip))
        use.step->fail("clip '" + use.clip + "' would contain itself");
    const auto& frames = clip(use.clip).frames;
    if (!use.label.empty() && std::ranges::find(frames, use.label, &FrameDef::label) == frames.end())
        use.step->fail("clip '" + use.clip + "' has no label '" + use.label + "'");
}

}
