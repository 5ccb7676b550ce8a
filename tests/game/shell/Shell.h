#pragma once

#include "Drovanta.h"
#include "display/TextField.h"
#include "managers/GameStateManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "messageBoxes/MessageBox.h"
#include "support/Playtest.h"

#include <gmock/gmock.h>

namespace drov {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// A game that is worked through its screens and boxes, as a player works it.
class Shell : public Playtest {
public:
    static constexpr double BOX_CHANGE = 400;  ///< ms for one box to go and the next to grow

    using Playtest::Playtest;

    /// The text of the box that is up; empty when there is none.
    static std::string box();
    static std::string_view state() { return gsMngr().gameState(); }

    /// The texts that are showing, from back to front.
    static std::vector<TextField*> fields();
    static std::vector<std::string> texts();

    /// The front one that begins so. Throws when there is none.
    static TextField& field(std::string_view beginning);

    /// The menu row or answer under the cursor.
    static std::string highlighted();

    /// Presses a key, and gives the boxes time to follow.
    void answer(int keyCode);
    void answer(Key key) { answer(static_cast<int>(key)); }

    /// Moves the cursor to that row or answer, and takes it.
    void choose(std::string_view item);

    /// Waits until a box takes keys.
    bool awaitBox();

    void bootToStartMenu();

    /// Closes one tutorial after another, and gives their texts.
    std::vector<std::string> readTutorials();
};

}
