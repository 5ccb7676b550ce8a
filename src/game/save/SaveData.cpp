#include "save/SaveData.h"

#include "characters/Character.h"
#include "data/ScoreValue.h"
#include "managers/StatManager.h"
#include "utils/Strings.h"

#include <charconv>

namespace drov {
namespace {

constexpr std::string_view OPENING_TAG = "<drov_save_data>";
constexpr std::string_view CLOSING_TAG = "</drov_save_data>";
constexpr std::string_view SEPARATOR = ",";

// Each number is written with the offset of its group. Changing one makes all older saves unreadable.
constexpr int LEVEL_OFFSET = 413;
constexpr int STAT_OFFSET = 2719;
constexpr int P_STATE_OFFSET = 86;
constexpr int KEY_CODE_OFFSET = 1307;

struct Field {
    int& value;
    int offset;
    int min;
    int max;
};

/// In the order of the file.
std::vector<Field> fieldsOf(SaveData& data)
{
    std::vector<Field> fields{{data.worldNum, LEVEL_OFFSET, 1, StatManager::LAST_WORLD},
                              {data.levNum, LEVEL_OFFSET, 1, StatManager::DUNGEON_LEVEL_NUM},
                              {data.lives, STAT_OFFSET, 1, StatManager::MAX_LIVES},
                              {data.coins, STAT_OFFSET, 0, StatManager::COINS_PER_LIFE - 1},
                              {data.score, STAT_OFFSET, 0, ScoreValue::MAX_SCORE}};
    for (int& pState : data.pStates)
        fields.push_back({pState, P_STATE_OFFSET, Character::DEF_PS, Character::MAX_PS});
    for (int& keyCode : data.keyCodes)
        fields.push_back({keyCode, KEY_CODE_OFFSET, 0, LAST_KEY_CODE});
    fields.push_back({data.tutorialsEnabled, 0, 0, 1});
    return fields;
}

bool readField(std::string_view text, const Field& field)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    if (number < field.min + field.offset || number > field.max + field.offset)
        return false;
    field.value = number - field.offset;
    return true;
}

std::optional<std::string_view> betweenTags(std::string_view file)
{
    const std::size_t opening = file.find(OPENING_TAG);
    const std::size_t closing = file.find(CLOSING_TAG);
    if (closing == std::string_view::npos || opening > closing)
        return std::nullopt;
    return file.substr(0, closing).substr(opening + OPENING_TAG.size());
}

}

std::optional<SaveData> SaveData::read(std::string_view file)
{
    const auto numbers = betweenTags(file);
    if (!numbers || file.size() > LARGEST_FILE)
        return std::nullopt;

    SaveData data;
    // A key without a name is read as well: the prompts take any key, and what they take is saved.
    if (!std::ranges::equal(split(*numbers, SEPARATOR), fieldsOf(data), readField))
        return std::nullopt;
    return data;
}

std::string SaveData::write() const
{
    SaveData copy = *this;
    std::string numbers;
    for (const Field& field : fieldsOf(copy))
        numbers += concat(numbers.empty() ? "" : SEPARATOR, std::to_string(field.value + field.offset));
    return concat(OPENING_TAG, numbers, CLOSING_TAG);
}

}
