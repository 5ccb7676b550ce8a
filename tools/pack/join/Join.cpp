/*
 * Joins compiled clips, fonts, texts and sounds into the bytes of one pack. The order of writing
 * is the point: the loading clips lead, and what the title screen needs must fit into an early
 * part of limited size, with the remaining sounds behind it. Clips are therefore all compiled
 * before the first is written, and the size is checked between the two rounds of sounds.
 */
#include "join/Join.h"

#include "assets/PackWriter.h"
#include "clips/ClipCompiler.h"
#include "clips/FontCompiler.h"
#include "common/Files.h"
#include "join/SoundFile.h"

namespace drov::pack {

namespace fs = std::filesystem;

namespace {

/// What the title screen and its menus play while the other sounds are still arriving.
constexpr std::array<std::string_view, 12> EARLY_SOUNDS = {
    "PelkoOverWorldSnd", "PelkoFireballSnd", "PelkoJumpSmallSnd", "GameBrickBreakSnd",
    "GameCanonSnd",      "GameCoinSnd",      "GameHitCeilingSnd", "GameKickShellSnd",
    "GameNewLifeSnd",    "GamePauseSnd",     "GamePipeSnd",       "GamePowerUpSnd"};

bool isEarlySound(const fs::path& file)
{
    return std::ranges::count(EARLY_SOUNDS, file.stem().string()) > 0;
}

// Builds a single pack: the writer and the set of added clips fill up during join and are not
// reset.
class Joiner {
public:
    Joiner(const fs::path& clipFolder, std::vector<fs::path> sources)
        : loadingFolder(clipFolder / "loading"), files(std::move(sources)), compiler(clipFolder)
    {
        // Sorting makes the order within each kind independent of the order in which the files
        // were passed.
        std::ranges::sort(files);
    }

    Bytes join()
    {
        readClips();
        addClips(loadingClips);
        for (const fs::path& file : ofKind(".font"))
            writer.add(compileFont(file));
        addClips(otherClips);
        for (const fs::path& file : ofKind(".xml"))
            writer.add(TextAsset{file.stem().string(), readFile(file)});
        addSounds(true);
        checkEarlyPart();
        addSounds(false);
        return writer.bytes();
    }

private:
    std::vector<fs::path> ofKind(std::string_view extension) const
    {
        auto matching = files;
        std::erase_if(matching, [&](const fs::path& file) { return file.extension() != extension; });
        return matching;
    }

    void readClips()
    {
        for (const fs::path& file : ofKind(".clip")) {
            // Compares whole path components, so clips/loading/a.clip matches but
            // clips/loading2/a.clip does not. The comparison is textual, so the file and the clip
            // folder must be written in the same way.
            const bool loading = std::ranges::mismatch(loadingFolder, file).in1 == loadingFolder.end();
            for (const std::string& name : compiler.add(file))
                (loading ? loadingClips : otherClips).push_back(name);
        }
    }

    void addClips(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            addAfterChildren(name);
    }

    // Writes a clip after the clips it contains, depth first. A child of a loading clip thus moves
    // to the front with it, even if its own file lies elsewhere.
    void addAfterChildren(const std::string& name)
    {
        // The name is marked before the children are visited, so a shared child is written once
        // and a cycle of clips cannot recurse forever.
        if (!addedClips.insert(name).second)
            return;
        const ClipDef& clip = compiler.clip(name);
        for (const FrameDef& frame : clip.frames) {
            for (const Placement& child : frame.children) {
                if (child.kind == Placement::Kind::Clip)
                    addAfterChildren(child.content);
            }
        }
        writer.add(clip);
    }

    // Called once with true and once with false, which together write each sound exactly once.
    void addSounds(bool early)
    {
        for (const fs::path& file : ofKind(".ogg")) {
            if (isEarlySound(file) == early)
                writer.add(readSound(file));
        }
    }

    // Valid only between the two calls of addSounds, while the writer holds the early part and
    // nothing else. A size equal to the limit still passes.
    void checkEarlyPart() const
    {
        if (writer.size() <= packformat::EARLY_PART_SIZE)
            return;
        throw PackError("the clips, fonts, levels and title sounds take " + std::to_string(writer.size())
                        + " bytes, but the title screen opens after "
                        + std::to_string(packformat::EARLY_PART_SIZE));
    }

    fs::path loadingFolder;
    std::vector<fs::path> files;
    ClipCompiler compiler;
    std::vector<std::string> loadingClips;
    std::vector<std::string> otherClips;
    std::set<std::string> addedClips;
    PackWriter writer;
};

}

Bytes joinPack(const fs::path& clipFolder, std::vector<fs::path> files)
{
    return Joiner(clipFolder, std::move(files)).join();
}

}
