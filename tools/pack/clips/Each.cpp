/*
 * Replaces each `each` block by copies of its body, one per round, with the variables filled in.
 * The work is done by expand, which carries the current variables down the statement tree, fills
 * in every word through substitute and, on an `each`, asks rounds for one set of variables per
 * copy. Blocks may nest, and an inner variable hides an outer one of the same name.
 */
#include "clips/Each.h"

#include "clips/Arguments.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

namespace drov::pack {

namespace {

using Variables = std::map<std::string, std::string>;

bool isAlphanumeric(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::string substitute(const std::string& word, const Variables& variables, const Statement& statement)
{
    std::string result;
    for (auto at = word.begin(); at != word.end();) {
        if (*at != '$') {
            result += *at++;
            continue;
        }
        // Without braces the name is the longest run of letters and digits, so "$nb" asks for nb;
        // "${n}b" puts the value of n before a b.
        const bool braced = at + 1 != word.end() && at[1] == '{';
        const auto start = at + (braced ? 2 : 1);
        const auto end =
            braced ? std::find(start, word.end(), '}') : std::find_if_not(start, word.end(), isAlphanumeric);
        const std::string name(start, end);
        if (variables.contains(name)) {
            // The value is appended without being scanned again, so a dollar sign inside it is
            // plain text.
            result += variables.at(name);
            at = braced && end != word.end() ? end + 1 : end;
        } else if (name.empty() || statement.words.size() == 1) {
            result += *at++;  // a dollar sign of a text, or a colour in a row of pixels
        } else {
            statement.fail("unknown variable '$" + name + "'");
        }
    }
    return result;
}

/// The values of a list such as "a,b" or "1..4,3,2".
std::vector<std::string> listValues(const std::string& list, const Statement& statement)
{
    std::vector<std::string> values;
    // The added comma makes getline give a final empty item as well: "a," yields "a" and "", and
    // an empty list yields one empty value. There is thus at least one value.
    std::istringstream in(list + ',');
    for (std::string item; std::getline(in, item, ',');) {
        const auto dots = item.find("..");
        if (dots == std::string::npos) {
            values.push_back(item);
            continue;
        }
        const int first = parseInteger(item.substr(0, dots), statement);
        const int last = parseInteger(item.substr(dots + 2), statement);
        // Ranges include both ends and may run down: "3..1" steps by -1 through 3, 2, 1 and stops
        // at 0, and "2..2" gives 2 once.
        const int step = first <= last ? 1 : -1;
        for (int n = first; n != last + step; n += step)
            values.push_back(std::to_string(n));
    }
    return values;
}

/// The variables of each round of an `each`.
std::vector<Variables> rounds(const Statement& each, const Variables& outer)
{
    std::vector<Variables> result;
    Arguments arguments(each);
    do {
        const std::string& word = arguments.word("NAME=LIST");
        const auto equals = word.find('=');
        if (equals == std::string::npos)
            each.fail("expected NAME=LIST, not '" + word + "'");
        const auto values = listValues(word.substr(equals + 1), each);
        // Lists run side by side and are not multiplied: "x=1..3 c=a,b,c" gives three rounds, 1
        // with a, 2 with b and 3 with c. Only the first list sets the number of rounds.
        if (!result.empty() && result.size() != values.size())
            each.fail("the lists differ in length");
        // The first resize gives every round a copy of the outer variables; for later lists the
        // size already fits and nothing changes.
        result.resize(values.size(), outer);
        for (std::size_t i = 0; i < values.size(); ++i)
            result[i][word.substr(0, equals)] = values[i];
    } while (!arguments.done());
    return result;
}

void expand(const std::vector<Statement>& statements, const Variables& variables, std::vector<Statement>& out)
{
    for (const Statement& statement : statements) {
        Statement filled{statement.where, {}, {}};
        // Words are filled in before the keyword is looked at, so an inner `each` can use outer
        // variables in its lists. The copy keeps the source position for messages.
        for (const std::string& word : statement.words)
            filled.words.push_back(substitute(word, variables, statement));

        if (filled.keyword() == "each") {
            // The copies go straight into the surrounding list, so the `each` itself leaves no
            // statement behind.
            for (const Variables& round : rounds(filled, variables))
                expand(statement.body, round, out);
        } else {
            expand(statement.body, variables, filled.body);
            out.push_back(std::move(filled));
        }
    }
}

}

std::vector<Statement> expandEach(const std::vector<Statement>& statements)
{
    std::vector<Statement> expanded;
    expand(statements, {}, expanded);
    return expanded;
}

}
