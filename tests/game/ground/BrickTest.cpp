#include "ground/Brick.h"
#include "support/Playtest.h"

#include <gtest/gtest.h>

using namespace drov;

TEST(Brick, HeadBumpBreaksItOnlyForSomeCharacters)
{
    const struct {
        const char* character;
        int power;
        bool breaks;
    } cases[] = {{"pelko", 1, false}, {"pelko", 2, true}};
    for (const auto& c : cases) {
        Playtest game({" B ", "   ", "   ", " P ", "###"}, c.character, c.power);
        game.hold(Key::Jump, 1000);
        EXPECT_EQ(game.count<Brick>() == 0, c.breaks) << c.character << c.power;
    }
}
