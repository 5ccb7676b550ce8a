/*
 * Turns a font source into a Font with one image per character. compileFont reads the height
 * first, since every glyph image is made that tall, then hands each `glyphs` block to readGlyphs,
 * which checks the block's shape before readGlyph draws it column by column. An image of width 0
 * marks a character not yet defined, which serves both to catch duplicates and to find gaps at the
 * end.
 */
#include "clips/FontCompiler.h"

#include "clips/Arguments.h"
#include "common/Files.h"

namespace drov::pack {

namespace {

constexpr int LETTER_GAP = 1;  // art px after each glyph
constexpr char INK = 'X';

/// The glyph in the given column of a `glyphs` block.
Image readGlyph(const Statement& block, std::size_t column, int height)
{
    // The first row sets the width, and the image is one column wider for the gap: a row "X.X"
    // gives an image 4 wide. The caller has already checked that there is a row and that each row
    // has this column.
    const auto width = std::ssize(block.body.front().words[column]);
    Image glyph(static_cast<int>(width) + LETTER_GAP, height);
    for (int y = 0; const Statement& row : block.body) {
        const std::string& pixels = row.words[column];
        if (std::ssize(pixels) != width)
            row.fail(std::string("the rows of '") + block.words[1][column] + "' differ in width");
        for (int x = 0; x < width; ++x) {
            if (pixels[x] != INK && pixels[x] != Cell::BLANK)
                row.fail("a glyph is drawn with 'X' and '.'");
            glyph.at(x, y) = pixels[x] == INK ? OPAQUE_WHITE : TRANSPARENT;
        }
        ++y;
    }
    return glyph;
}

void readGlyphs(const Statement& block, int height, Font& font)
{
    Arguments arguments(block);
    const std::string& characters = arguments.word("its characters");
    arguments.end();
    if (block.body.empty() || std::ssize(block.body) > height)
        block.fail("glyphs have from 1 to " + std::to_string(height) + " rows");
    for (const Statement& row : block.body) {
        // A row's keyword is its first glyph, so word 0 belongs to the first character; for "AB"
        // each row needs two words.
        if (row.words.size() != characters.size())
            row.fail("expected a row of " + std::to_string(characters.size()) + " glyphs");
    }
    for (std::size_t column = 0; column < characters.size(); ++column) {
        const char c = characters[column];
        // The range is checked first because the character becomes an index into the glyph array.
        if (c < Font::FIRST || c > Font::LAST)
            block.fail("a font holds printable ASCII only");
        Image& glyph = font.glyphs[c - Font::FIRST];
        if (glyph.width > 0)
            block.fail(std::string("the font already has '") + c + "'");
        glyph = readGlyph(block, column, height);
    }
}

int readMeasure(const Statement& statement)
{
    Arguments arguments(statement);
    const int measure = arguments.integer();
    arguments.endStep();
    // Zero must not pass: it stands for a height not yet read and for a glyph not yet drawn.
    if (measure <= 0)
        statement.fail("'" + statement.keyword() + "' must be positive");
    return measure;
}

}

Font compileFont(const std::filesystem::path& path)
{
    Font font{.name = path.stem().string()};
    int height = 0;
    for (const Statement& statement : parseStatements(path.string(), readFile(path))) {
        // A second `height` does not match here and ends in the error of the last branch. The
        // width of `space` is used as given, without the letter gap.
        if (height == 0 && statement.keyword() == "height")
            height = readMeasure(statement);
        else if (height == 0)
            statement.fail("a font begins with its 'height'");
        else if (statement.keyword() == "space")
            font.glyphs[' ' - Font::FIRST] = Image(readMeasure(statement), height);
        else if (statement.keyword() == "glyphs")
            readGlyphs(statement, height, font);
        else
            statement.fail("expected space or glyphs, not '" + statement.keyword() + "'");
    }
    for (char c = Font::FIRST; c <= Font::LAST; ++c) {
        // No single statement is at fault for a missing character, so the error points at the
        // file's first line.
        if (font.glyph(c).width == 0)
            throw SourceError({path.string(), 1}, std::string("the font lacks '") + c + "'");
    }
    return font;
}

}
