#include "save/SaveData.h"

#include "characters/Character.h"
#include "data/ScoreValue.h"
#include "host/Quoting.h"
#include "managers/ButtonManager.h"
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
    bool key = false;       ///< one that is wrong spoils the keys alone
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
        fields.push_back({keyCode, KEY_CODE_OFFSET, 0, LAST_KEY_CODE, "a key", true});
    fields.push_back({data.tutorialsEnabled, 0, 0, 1, "the tutorials' switch"});
    return fields;
}

/// Whether the text is a number as the game writes one, be it as large as it may.
bool isWholeNumber(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty()
           && std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
}

/// What is wrong with the field's text, or nothing.
std::string readField(std::string_view text, const Field& field)
{
    if (!isWholeNumber(text))
        return concat(inQuotes(text), ", for ", field.name, ", is not a whole number");
    int number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        return concat(inQuotes(text), ", for ", field.name, ", is out of range");
    if (number < field.min + field.offset || number > field.max + field.offset)
        return concat(std::to_string(number), ", for ", field.name, ", is out of range");
    field.value = number - field.offset;
    return "";
}

/// From the first opening tag to the first closing tag after it.
std::optional<std::string_view> betweenTags(std::string_view file)
{
    const std::size_t opening = file.find(OPENING_TAG);
    if (opening == std::string_view::npos)
        return std::nullopt;
    const std::size_t start = opening + OPENING_TAG.size();
    const std::size_t closing = file.find(CLOSING_TAG, start);
    if (closing == std::string_view::npos)
        return std::nullopt;
    return file.substr(start, closing - start);
}

/// Why the keys, each of which has a code, are not ones that "set buttons" could have chosen, or nothing:
/// it never gives one key to two actions.
std::string keyBoundTwice(const std::vector<Field>& fields)
{
    for (std::size_t later = 0; later < fields.size(); ++later) {
        for (std::size_t earlier = 0; fields[later].key && earlier < later; ++earlier) {
            if (fields[earlier].key && fields[earlier].value == fields[later].value) {
                return concat("numbers ", std::to_string(earlier + 1), " and ", std::to_string(later + 1),
                              ", for keys, are both ", std::to_string(fields[later].value + KEY_CODE_OFFSET));
            }
        }
    }
    return "";
}

/// What is wrong with the file, or nothing. What is wrong with its keys alone goes to `keysFault` instead,
/// and the default keys take their place.
std::string parse(std::string_view file, SaveData& data, std::string& keysFault)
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
    // A key without a name is read as well: the prompts take any key, and what they take is saved. A number
    // for a key that no key has could not have been saved, but it spoils the keys alone.
    for (std::size_t field = 0; field < fields.size(); ++field) {
        std::string fault = readField(texts[field], fields[field]);
        if (fault.empty())
            continue;
        fault = concat("number ", std::to_string(field + 1), ", ", fault);
        if (!fields[field].key || !isWholeNumber(texts[field]))
            return fault;
        if (keysFault.empty())
            keysFault = std::move(fault);
    }
    if (keysFault.empty())
        keysFault = keyBoundTwice(fields);
    if (!keysFault.empty())
        data.keyCodes = ButtonManager::DEFAULT_KEY_CODES;
    return "";
}

}

std::optional<SaveData> SaveData::read(std::string_view file, std::string* fault, std::string* keysFault)
{
    SaveData data;
    std::string foundInKeys;
    std::string found = parse(file, data, foundInKeys);
    if (found.empty()) {
        if (keysFault)
            *keysFault = std::move(foundInKeys);
        return data;
    }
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
