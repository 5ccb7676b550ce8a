#pragma once

#include "level/Cell.h"

#include <memory>

namespace pugi {
class xml_document;
}

namespace drov {

/// One area of the level description. It refers to texts that its `LevelData` owns.
struct AreaData {
    using Grid = std::vector<std::vector<Cell>>;

    std::string levelString;  ///< such as "1-1a"
    std::string_view hwArea;
    int timeLeftTot = 0;
    std::string_view background;
    std::string_view music;
    Grid map;      ///< terrain, by row and column
    Grid pickups;  ///< objects, likewise
};

/// The reader of the level description.
class LevelData {
public:
    static constexpr std::string_view ASSET_NAME = "levels";

    explicit LevelData(const std::string& xml);
    ~LevelData();

    /// Three characters mean area "a". An area that is missing or malformed is a `LevelError`.
    AreaData getCurrentLevel(std::string_view levelString) const;

private:
    std::unique_ptr<pugi::xml_document> document;
    std::string parseFault;
};

}
