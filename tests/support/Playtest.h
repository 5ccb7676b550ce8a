#pragma once

#include "characters/Character.h"
#include "ground/Ground.h"
#include "harness/Harness.h"
#include "level/Level.h"

#include <map>

namespace drov {

/// The default keys.
enum class Key {
    Left = 37,
    Right = 39,
    Up = 38,
    Down = 40,
    Jump = 'Z',
    Attack = 'X',
    Special = 'S',
    Pause = '1',
    Enter = 13,
    Escape = 27
};

/// The game's own assets, read once.
const AssetLibrary& gameAssets();

/// What a character of a test map stands for.
struct Tile {
    std::string terrain = "0";
    std::string object = "0";
};

/// A small area, drawn in text. Its last row is row 13, so what stands on that has its feet at y 416.
/// It is made at least a screen wide by repeating the last character of that row.
///
///   P start    # ground     B brick      ? item block (a coin)   M item block (power-up)   S item block
///   (star) o coin     t Trudgel    J spring     H halfway point         F pole on its block       E level
///   exit
struct TestArea {
    std::vector<std::string> rows;
    std::map<char, Tile> legend;  ///< adds to the above
    std::string music = "overWorld";
};

struct TestLevel {
    std::vector<TestArea> areas;  ///< "a", "b" and so on
    std::string id = "1-1";
    int time = 400;
    std::string hwArea = "a";
};

/// The real game, started straight in a test level. Every other level is the game's own.
class Playtest : public Harness {
public:
    explicit Playtest(const TestLevel& level, std::string_view character = "pelko", int power = 1);
    explicit Playtest(const TestArea& area, std::string_view character = "pelko", int power = 1);
    Playtest(std::initializer_list<std::string> rows, std::string_view character = "pelko", int power = 1);

    /// Not yet started: `boot` or `start` it.
    Playtest() : Harness(gameAssets()) {}

    void press(Key key) { runtime().keyDown(static_cast<int>(key)); }
    void release(Key key) { runtime().keyUp(static_cast<int>(key)); }
    void hold(Key key, double ms);
    void tap(Key key) { hold(key, FRAME); }

    /// Lets frames pass until the condition holds, for at most that many ms; tells whether it came to.
    bool waitUntil(const std::function<bool()>& condition, double ms = 10000);

    /// Plays on, after a death or a level's end, through the boxes and screens that lead to the next level,
    /// keeping the character. Tells whether that level came to run within that many ms.
    bool passScreens(double ms = 30000);

    /// Both are replaced at every area change. They throw while no level runs.
    Level& level();
    Character& player() { return *level().player; }

    /// Puts the player's feet there.
    void place(double x, double y);

    int timesHeard(std::string_view sound) const
    {
        return static_cast<int>(std::ranges::count(sounds, sound));
    }
    bool heard(std::string_view sound) const { return timesHeard(sound) > 0; }

    /// The level's objects and ground pieces of a class, in order of joining.
    template <typename T>
    std::vector<T*> all()
    {
        std::vector<T*> found;
        const auto collect = [&](const auto& objects) {
            for (LevObj& object : objects) {
                if (object.is<T>() && !object.destroyed)
                    found.push_back(object.as<T>());
            }
        };
        collect(level().AO_DCT);
        collect(level().GROUND_DCT);
        return found;
    }

    template <typename T>
    int count()
    {
        return static_cast<int>(all<T>().size());
    }

    /// Throws when there is none.
    template <typename T>
    T& first()
    {
        return *all<T>().at(0);
    }
};

}
