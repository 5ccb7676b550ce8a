#include "host/Quoting.h"

#include <gmock/gmock.h>

namespace drov {
namespace {

TEST(Quoting, ShowsLettersAsTheyAreAndEscapesWhatCouldSteerATerminal)
{
    const std::pair<std::string, std::string> cases[] = {
        {"save.txt", R"("save.txt")"},
        {"zen-äö ünï😀 cödé", R"("zen-äö ünï😀 cödé")"},
        {"a \"b\" c\\d", R"("a \"b\" c\\d")"},
        {"\x1b]0;OWNED\a\x1b[2J", R"("\x1b]0;OWNED\x07\x1b[2J")"},
        {std::string("line\r\nnext\tand\0\x7f", 16), R"("line\r\nnext\tand\x00\x7f")"},
        // C1 controls, line separators and direction marks, each a letter of UTF-8
        {"a\u0085b\u009bc\u2028d\u202ee\u2066f", R"("a\u0085b\u009bc\u2028d\u202ee\u2066f")"},
        // invisible characters: zero width, byte-order mark, word joiner, soft hyphen, tags past U+FFFF
        {"ad\u200bmin \ufeffa\u2060b\u00adc", R"("ad\u200bmin \ufeffa\u2060b\u00adc")"},
        {"x\U000E0041\U000E007F", R"("x\U000e0041\U000e007f")"},
        // their neighbours in the table are shown: a space, a hyphen, an unassigned character between ranges
        {"\u200a\u2010\u2065\u2070", "\"\u200a\u2010\u2065\u2070\""},
        // a combining mark joins a letter or a space, but never the quote, an escape or nothing
        {"e\u0301 \u0301", "\"e\u0301 \u0301\""},
        {"\u0301abc", R"("\u0301abc")"},
        {"\u0903a\t\u20dd", R"("\u0903a\t\u20dd")"},
        {"\x1b\u0301\"\u0301\u200b\u0301", R"("\x1b\u0301\"\u0301\u200b\u0301")"},
        {"\U000E0100x\U000E0100", "\"\\U000e0100x\U000E0100\""},
        // bytes that are not UTF-8: a lone continuation, a cut sequence, an overlong slash, a surrogate, too
        // high
        {"\x80 \xc3 \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80",
         R"("\x80 \xc3 \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80")"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(inQuotes(text), shown) << shown;
}

TEST(Quoting, CutsALongTextAndSaysHowMuchWasLeftOut)
{
    EXPECT_EQ(inQuotes(std::string(200'000, '9')), '"' + std::string(48, '9') + "\" and 199952 bytes more");
    EXPECT_EQ(inQuotes(std::string(48, '9')), '"' + std::string(48, '9') + '"');
    // Never in the middle of a letter or an escape.
    EXPECT_EQ(inQuotes("ab\x1b"
                       "cd",
                       4),
              "\"ab\" and 3 bytes more");
    EXPECT_EQ(inQuotes("aöb", 2), "\"a\" and 3 bytes more");
    EXPECT_EQ(inQuotes("ab\U000E0041", 11), "\"ab\" and 4 bytes more");
    EXPECT_EQ(inQuotes(std::filesystem::path("/" + std::string(300, 'x'))),
              "\"/" + std::string(239, 'x') + "\" and 61 bytes more");
}

TEST(Quoting, AMessageIsOneLineOfPrintableText)
{
    EXPECT_EQ(oneLine("cannot \"load\" C:\\a: é\nsecond\x1b[2J"),
              "cannot \"load\" C:\\a: é\\nsecond\\x1b[2J");
    EXPECT_EQ(oneLine("\u0301no \u200bjoin"), "\\u0301no \\u200bjoin");
    const std::string shown = oneLine(std::string(5000, 'x'));
    EXPECT_LT(shown.size(), 1100u);
    EXPECT_THAT(shown, testing::EndsWith(" bytes more"));
}

}
}
