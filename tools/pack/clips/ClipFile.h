#pragma once

#include "clips/Canvas.h"
#include "clips/Statement.h"

#include <functional>
#include <optional>

namespace drov::pack {

/// One source file: its statements, and the palettes and pieces that can be named in it.
class ClipFile {
public:
    /// Gives the file that a `use` names.
    using Resolver = std::function<ClipFile&(const Statement& use)>;

    ClipFile(std::vector<Statement> source, const Resolver& resolve);
    ClipFile(const ClipFile&) = delete;
    ClipFile& operator=(const ClipFile&) = delete;

    const std::vector<const Statement*>& clips() const { return clipBlocks; }
    const Palette& palette(const std::string& name, const Statement& user);
    const Canvas& piece(const std::string& name, const Statement& user);

    /// Finds the faults of palettes and pieces that no frame draws.
    void checkDefinitions();

private:
    /// Made when first asked for, so the order of definitions does not matter.
    template <typename Value>
    struct Definition {
        ClipFile* file = nullptr;
        const Statement* statement = nullptr;
        bool begun = false;
        std::optional<Value> value;
    };

    template <typename Value>
    using Definitions = std::map<std::string, Definition<Value>>;

    template <typename Value>
    void define(Definitions<Value>& definitions, const Statement& statement);

    template <typename Value>
    Definition<Value>* find(Definitions<Value> ClipFile::*kind, const std::string& name);

    template <typename Value>
    static const Value& evaluate(Definition<Value>& definition, Value (ClipFile::*make)(const Statement&));

    Palette makePalette(const Statement& statement);
    Canvas makePiece(const Statement& statement);

    std::vector<Statement> statements;
    std::vector<ClipFile*> used;
    std::vector<const Statement*> clipBlocks;
    Definitions<Palette> palettes;
    Definitions<Canvas> pieces;
};

}
