/*
 * Turns the words of one statement into numbers, colours, points and boxes. The readers share the
 * position `next` and move it past what they take, so the order of calls is the order of the
 * words. A caller closes with `end` or `endStep`, which is when a leftover word is noticed.
 */
#include "clips/Arguments.h"

#include <charconv>
#include <cmath>

namespace drov::pack {

namespace {

constexpr int LARGEST_NUMBER = 4096;

template <typename Number>
Number parse(const std::string& word, const Statement& statement, const std::string& what)
{
    Number value{};
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // The number must fill the word: "12px" stops at "p" and is refused.
    if (error != std::errc{} || end != last)
        statement.fail("expected " + what + ", not '" + word + "'");
    // Written as a negated range so that "nan", which `from_chars` accepts for a double, fails
    // too.
    if (!(value >= -LARGEST_NUMBER && value <= LARGEST_NUMBER))
        statement.fail(word + " is too large");
    return value;
}

}

int parseInteger(const std::string& word, const Statement& statement)
{
    return parse<int>(word, statement, "a whole number");
}

bool Arguments::accept(std::string_view option)
{
    if (done() || peek() != option)
        return false;
    ++next;
    return true;
}

const std::string& Arguments::word(const std::string& what)
{
    if (done())
        fail("'" + statement.keyword() + "' lacks " + what);
    return statement.words[next++];
}

int Arguments::integer()
{
    return parseInteger(word("a number"), statement);
}

double Arguments::number()
{
    return parse<double>(word("a number"), statement, "a number");
}

char Arguments::color()
{
    const std::string& key = word("a colour");
    if (key.size() != 1)
        fail("a colour is one character, not '" + key + "'");
    return key[0];
}

Spot Arguments::spot()
{
    // Braces evaluate from left to right, unlike the arguments of a call, so x is read before y.
    return {integer(), integer()};
}

Box Arguments::box()
{
    const Box result{integer(), integer(), integer(), integer()};
    if (result.width < 0 || result.height < 0)
        fail("a size cannot be negative");
    return result;
}

std::vector<Spot> Arguments::spots(std::size_t atLeast)
{
    std::vector<Spot> result;
    // Stops at the first word without a comma, which leaves later options to the caller.
    while (!done() && peek().find(',') != std::string::npos) {
        const std::string& pair = statement.words[next++];
        const auto comma = pair.find(',');
        result.push_back({parseInteger(pair.substr(0, comma), statement),
                          parseInteger(pair.substr(comma + 1), statement)});
    }
    if (result.size() < atLeast)
        fail("'" + statement.keyword() + "' needs " + std::to_string(atLeast) + " or more points X,Y");
    return result;
}

std::vector<char> Arguments::colors()
{
    std::vector<char> result{color()};
    // Any word of one character is taken, a digit included: "a 5 12" gives 'a' and '5' and stops
    // at 12.
    while (!done() && peek().size() == 1)
        result.push_back(color());
    return result;
}

void Arguments::end() const
{
    if (!done())
        fail("unexpected '" + peek() + "'");
}

void Arguments::endStep() const
{
    end();
    if (!statement.body.empty())
        statement.body.front().fail("nothing may be indented under '" + statement.keyword() + "'");
}

}
