/*
 * Reads one name=value setting of a score into the fields of an instrument. A table links each
 * name to the fields it fills, so a new numeric setting mostly needs just a row there. Text that
 * does not fit is refused at the word it came from.
 */
#include "sounds/Instrument.h"

#include <map>

namespace drov::pack {
namespace {

using I = Instrument;
// The order of the fields is the order of the numbers in the score: env=5,40,.6,80 sets attack,
// decay, sustain and release.
const std::map<std::string_view, std::vector<double I::*>> SETTINGS = {
    {"gain", {&I::gain}},
    {"env", {&I::attack, &I::decay, &I::sustain, &I::release}},
    {"gate", {&I::gate}},
    {"duty", {&I::dutyFrom, &I::dutyTo, &I::dutyTime}},
    {"vibrato", {&I::vibratoRate, &I::vibratoDepth, &I::vibratoDelay}},
    {"tremolo", {&I::tremoloRate, &I::tremoloDepth}},
    {"bend", {&I::bend, &I::bendTime}},
    {"chorus", {&I::chorus}},
    {"arpeggio", {&I::arpeggio}},
    {"lowpass", {&I::lowPass}},
    {"highpass", {&I::highPass}},
    {"echo", {&I::echoSteps, &I::echoLevel}},
};

}

void Instrument::set(const Word& setting)
{
    const auto sides = split(setting.text, '=');
    if (sides.size() != 2)
        setting.refuse("a setting reads name=value");
    // Handled apart because its value is a pitch, while the table holds only fields of type
    // double.
    if (sides[0] == "from") {
        lowest = readPitch(setting, sides[1]);
        return;
    }

    const auto known = SETTINGS.find(sides[0]);
    if (known == SETTINGS.end())
        setting.refuse("no such setting");
    const auto& members = known->second;
    auto values = split(sides[1], ',');
    // duty=.25 is short for duty=.25,.25,0, a width that does not change.
    if (sides[0] == "duty" && values.size() == 1)
        values = {values[0], values[0], "0"};
    if (values.size() != members.size())
        setting.refuse("this setting takes " + std::to_string(members.size()) + " numbers");

    for (std::size_t i = 0; i < values.size(); ++i) {
        this->*members[i] = setting.number(values[i]);
        if (this->*members[i] < 0 && members[i] != &I::bend)
            setting.refuse("only a bend can be negative");
    }
    // At an echo level of 1 or more, the mixdown's echo loop would never fall below its limit.
    if (echoLevel >= 1 || arpeggio == 0)
        setting.refuse("an echo must die away and an arpeggio must take time");
}

}
