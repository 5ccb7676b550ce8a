/*
 * Checks that a dictionary can be changed from inside its own walk, and that its weak form keeps
 * no member alive.
 */
#include "utils/CustomDictionary.h"
#include "support/BareRuntime.h"

using namespace drov;

namespace {

struct Letter : Object {
    explicit Letter(char value) : value(value) {}
    char value;
};

}

using CustomDictionaryTest = BareRuntime;

TEST_F(CustomDictionaryTest, MembersMayJoinAndLeaveDuringAWalk)
{
    CustomDictionary<Letter> letters;
    std::vector<Weak<Letter>> known;
    for (const char value : {'a', 'b', 'c', 'd'}) {
        const auto letter = create<Letter>(value);
        letters.addItem(*letter);
        // Adding the same member again leaves one entry, or the walks below would show it twice.
        letters.addItem(*letter);
        known.emplace_back(letter);
    }

    std::string visited;
    for (Letter& letter : letters) {
        if (letter.value == 'b') {
            letters.removeItem(letter);
            letters.removeItem(*known[2]);
            // The dictionary is the only owner of e once this statement ends. The walk under way
            // skips e and c, and the next one gives a, d and e.
            letters.addItem(*create<Letter>('e'));
        }
        // The b removed above is still read here, so a removed member has to last while the walk
        // stands on it.
        visited += letter.value;
    }
    visited += ' ';
    for (const Letter& letter : letters)
        visited += letter.value;

    EXPECT_EQ(visited, "abd ade");
    EXPECT_EQ(letters.length(), 3);
    EXPECT_FALSE(known[1]);
}

TEST_F(CustomDictionaryTest, AWeakOneForgetsWhatHasGone)
{
    WeakDictionary<Letter> letters;
    const auto kept = create<Letter>('a');
    letters.addItem(*kept);
    letters.addItem(*create<Letter>('b'));
    EXPECT_EQ(letters.length(), 1);
    EXPECT_TRUE(letters.contains(*kept));
}
