#include "save/SaveData.h"

#include "characters/Character.h"
#include "data/ScoreValue.h"
#include "host/Quoting.h"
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
    std::string_view name;  ///< for the reason why a file is refused
};

/// In the order of the file.
std::vector<Field> fieldsOf(SaveData& data)
{
    std::vector<Field> fields{{data.worldNum, LEVEL_OFFSET, 1, StatManager::LAST_WORLD, "the world"},
                              {data.levNum, LEVEL_OFFSET, 1, StatManager::DUNGEON_LEVEL_NUM, "the level"},
                              {data.lives, STAT_OFFSET, 1, StatManager::MAX_LIVES, "the lives"},
                              {data.coins, STAT_OFFSET, 0, StatManager::COINS_PER_LIFE - 1, "the coins"},
                              {data.score, STAT_OFFSET, 0, ScoreValue::MAX_SCORE, "the score"}};
    for (int& pState : data.pStates)
        fields.push_back({pState, P_STATE_OFFSET, Character::DEF_PS, Character::MAX_PS, "a power state"});
    for (int& keyCode : data.keyCodes)
        fields.push_back({keyCode, KEY_CODE_OFFSET, 0, LAST_KEY_CODE, "a key"});
    fields.push_back({data.tutorialsEnabled, 0, 0, 1, "the tutorials' switch"});
    return fields;
}

/// What is wrong with the field's text, or nothing.
std::string readField(std::string_view text, const Field& field)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size() || text.empty())
        return concat(inQuotes(text), ", for ", field.name, ", is not a whole number");
    if (error != std::errc())
        return concat(inQuotes(text), ", for ", field.name, ", is out of range");
    if (number < field.min + field.offset || number > field.max + field.offset)
        return concat(std::to_string(number), ", for ", field.name, ", is out of range");
    field.value = number - field.offset;
    return "";
}

std::optional<std::string_view> betweenTags(std::string_view file)
{
    const std::size_t opening = file.find(OPENING_TAG);
    const std::size_t closing = file.find(CLOSING_TAG);
    if (closing == std::string_view::npos || opening > closing)
        return std::nullopt;
    return file.substr(0, closing).substr(opening + OPENING_TAG.size());
}

/// What is wrong with the file, or nothing.
std::string parse(std::string_view file, SaveData& data)
{
    if (file.size() > SaveData::LARGEST_FILE)
        return concat("it is larger than ", std::to_string(SaveData::LARGEST_FILE), " bytes");
    const auto numbers = betweenTags(file);
    if (!numbers)
        return concat("it holds no ", OPENING_TAG, " followed by ", CLOSING_TAG);

    const std::vector<std::string_view> texts = split(*numbers, SEPARATOR);
    const std::vector<Field> fields = fieldsOf(data);
    if (texts.size() != fields.size()) {
        return concat("it holds ", std::to_string(texts.size()), " numbers where a save has ",
                      std::to_string(fields.size()));
    }
    // A key without a name is read as well: the prompts take any key, and what they take is saved.
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (std::string fault = readField(texts[field], fields[field]); !fault.empty())
            return concat("number ", std::to_string(field + 1), ", ", fault);
    }
    return "";
}

}

std::optional<SaveData> SaveData::read(std::string_view file, std::string* fault)
{
    SaveData data;
    std::string found = parse(file, data);
    if (found.empty())
        return data;
    if (fault)
        *fault = std::move(found);
    return std::nullopt;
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
