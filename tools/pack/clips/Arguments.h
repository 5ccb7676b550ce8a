#pragma once

#include "clips/Canvas.h"
#include "clips/Statement.h"

namespace drov::pack {

/// A whole number of a size that makes sense in a drawing.
int parseInteger(const std::string& word, const Statement& statement);

/// Reads the words after a statement's keyword, from left to right. Whatever does not fit is a SourceError.
class Arguments {
public:
    explicit Arguments(const Statement& source) : statement(source) {}

    bool done() const { return next == statement.words.size(); }
    const std::string& peek() const { return statement.words[next]; }

    /// Takes the next word if it is this one.
    bool accept(std::string_view option);

    /// `what` names the word in the error for a missing one.
    const std::string& word(const std::string& what);
    int integer();
    double number();
    char color();
    Spot spot();
    Box box();
    std::vector<Spot> spots(std::size_t atLeast);  ///< "X,Y X,Y ..."
    std::vector<char> colors();

    /// Fails if a word is left over.
    void end() const;

    /// As `end`, for a statement that takes no indented lines either.
    void endStep() const;

    [[noreturn]] void fail(const std::string& reason) const { statement.fail(reason); }

private:
    const Statement& statement;
    std::size_t next = 1;
};

}
