/*
 * Drives the game by text commands, one to a line. `run` reads the lines and passes each to
 * `execute`, which splits off the command's name, takes the arguments in the types that command
 * needs and calls the runtime or the harness. Wrong input is thrown as an exception, which `run`
 * turns into an error answer before it goes on to the next line.
 */
#include "harness/Driver.h"

#include "harness/StateReport.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace drov {
namespace {

constexpr double LONGEST_WAIT = 24 * 3600 * 1000.0;  // ms

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words(line) { words >> command; }

    // Stays empty when the line is blank, which `execute` relies on to skip it.
    std::string command;

    /// All that is left must be of these types.
    template <typename... T>
    std::tuple<T...> take()
    {
        std::tuple<T...> values;
        const bool complete =
            std::apply([&](auto&... value) { return !(words >> ... >> value).fail(); }, values);
        // Refuses too few words and too many: "click 10" lacks a value, "click 10 20 30" leaves
        // "30" over, and "down 3.5" reads 3 and leaves ".5".
        if (std::string extra; !complete || words >> extra)
            throw faulty();
        return values;
    }

    template <typename T>
    T one()
    {
        return std::get<0>(take<T>());
    }

    /// All that is left, blanks included.
    std::string rest()
    {
        std::string text;
        // Drops just the one character that ends the command's name, so further blanks belong to
        // the text. If nothing follows, getline fails and the command is refused.
        if (!std::getline(words.ignore(), text))
            throw faulty();
        return text;
    }

    std::invalid_argument faulty() const
    {
        return std::invalid_argument("wrong arguments for \"" + command + '"');
    }

private:
    std::istringstream words;
};

}

std::optional<std::string> Driver::execute(const std::string& line)
{
    Arguments arguments(line);
    const std::string& command = arguments.command;
    // No value means no answer at all, unlike the "{}" of a command that has nothing to tell.
    if (command.empty() || command.starts_with('#'))
        return std::nullopt;

    if (command == "down") {
        runtime().keyDown(arguments.one<int>());
    } else if (command == "up") {
        runtime().keyUp(arguments.one<int>());
    } else if (command == "wait") {
        const auto ms = arguments.one<double>();
        if (ms < 0 || ms > LONGEST_WAIT)
            throw arguments.faulty();
        harness.wait(ms);
    } else if (command == "seed") {
        runtime().random.seed(arguments.one<std::uint32_t>());
    } else if (command == "start") {
        const auto [area, character, pState] = arguments.take<std::string, std::string, int>();
        harness.start(area, character, pState);
    } else if (command == "click") {
        const auto [x, y] = arguments.take<double, double>();
        runtime().click({x, y});
    } else if (command == "type") {
        runtime().typeText(arguments.rest());
    } else if (command == "pick") {
        const std::string file = arguments.rest();
        // A lone "-" stands for closing the dialog without a choice.
        file == "-" ? harness.host.cancelDialog() : harness.host.pick(file);
    } else if (command == "shot") {
        harness.shot(arguments.rest());
    } else if (command == "state") {
        // Takes nothing, but still throws if a word follows, as in "state now".
        arguments.take<>();
        return reportState(harness);
    } else {
        throw std::invalid_argument("unknown command \"" + command + '"');
    }
    return "{}";
}

bool Driver::run(std::istream& commands, std::ostream& answers)
{
    bool clean = true;
    for (std::string line; std::getline(commands, line);) {
        try {
            if (const auto answer = execute(line))
                answers << *answer << std::endl;
        } catch (const std::exception& error) {
            const nlohmann::json answer{{"error", error.what()}};
            // The message may quote bytes from the command that aren't valid UTF-8. With `replace`
            // they become replacement characters; by default dump would throw here, inside the
            // handler, and end the loop.
            answers << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
            // One failed command makes the result false for good, though the later ones still run.
            clean = false;
        }
    }
    return clean;
}

}
