// The texts of icon locations: environment references, the fields of an association's value,
// and the trimming of paths.
#include <gtest/gtest.h>

#include <map>

#include "icons/environment_expansion.h"
#include "icons/icon_location.h"

namespace tavo {
namespace {

using Fields = std::vector<std::string>;

TEST(ExpandEnvironment, ReplacesReferencesAndFoldsDoubleBackslashes) {
    std::map<std::string, std::string> variables{
        {"SystemRoot", "C:\\Windows"}, {"A", "alpha"}, {"b", "beta"}, {"程序", "D:\\程序"}};
    std::vector<std::string> asked;
    VariableLookup lookup = [&](std::string_view name) {
        asked.emplace_back(name);
        auto found = variables.find(std::string(name));
        return found == variables.end() ? std::string() : found->second;
    };
    struct Case {
        const char* text;
        const char* expanded;
    };
    for (const Case& c : {
             Case{"%SystemRoot%\\System32\\shell32.dll", "C:\\Windows\\System32\\shell32.dll"},
             Case{"%A%", "alpha\\"},                   // a reference at the end keeps its "\"
             Case{"%A%x%b%", "alpha\\xbeta\\"},        // "x" between them is a name, unused
             Case{"%a%", "\\"},                        // exact case: variable a is missing
             Case{"%程序%\\工具.exe", "D:\\程序\\工具.exe"},
             Case{"100%", "100%"},
             Case{"%%", "\\"},                         // the empty name
             Case{"a\\\\b\\\\\\c", "a\\b\\\\c"},       // one pass: three backslashes give two
             Case{"", ""},
         }) {
        EXPECT_EQ(expandEnvironment(c.text, lookup), c.expanded) << c.text;
    }
    // A name whose reference the text no longer holds asks for nothing.
    asked.clear();
    expandEnvironment("%A%x%b%", lookup);
    EXPECT_EQ(asked, (std::vector<std::string>{"A", "b"}));
}

TEST(ExpandEnvironment, ResultsBeyondTheLongestPathAreEmpty) {
    const std::string longValue(10'000, 'v');
    const std::string han = "\xBA\xBA";  // 汉, one character of two bytes
    VariableLookup lookup = [&](std::string_view name) {
        if (name == "LONG") return longValue;
        if (name == "HAN") return std::string(16'382, 'h');
        return std::string("C:\\Windows");
    };
    auto repeated = [](const std::string& piece, std::size_t times) {
        std::string text;
        for (std::size_t i = 0; i < times; ++i) text += piece;
        return text;
    };
    struct Case {
        std::string text;
        std::size_t length;  // of the expansion in bytes; 0 for empty
    };
    for (const Case& c : {
             Case{repeated("%LONG%", 3), 3 * 10'001},          // 30,003 characters: kept
             Case{repeated("%LONG%", 4), 0},                   // 40,004 characters
             // Every reference grows the text: refused before the text is built.
             Case{repeated("%LONG%", 5'000), 0},
             // Counted in characters, not bytes: 28,383 characters in 40,383 bytes fit,
             // 32,768 characters do not.
             Case{"%HAN%" + repeated(han, 12'000), 16'383 + 24'000},
             Case{"%HAN%" + repeated(han, 16'385), 0},
             Case{repeated("x", kMaxExpandedCharacters), kMaxExpandedCharacters},
             Case{repeated("x", kMaxExpandedCharacters + 1), 0},
         }) {
        EXPECT_EQ(expandEnvironment(c.text, lookup).size(), c.length) << c.text.substr(0, 20);
    }
}

TEST(SplitAtCommas, EmptyTrailingAndDoubledCommas) {
    EXPECT_EQ(splitAtCommas(""), Fields{});
    EXPECT_EQ(splitAtCommas("a"), Fields{"a"});
    EXPECT_EQ(splitAtCommas("a,"), Fields{"a"});
    EXPECT_EQ(splitAtCommas(","), Fields{""});
    EXPECT_EQ(splitAtCommas(",5"), (Fields{"", "5"}));
    EXPECT_EQ(splitAtCommas("a,,b"), (Fields{"a", "", "b"}));
    EXPECT_EQ(splitAtCommas("a,b,,"), (Fields{"a", "b", ""}));
}

TEST(AssociationFields, RewritesQuotesAndCommasAsTheLauncherAlwaysHas) {
    struct Case {
        const char* value;
        Fields fields;
    };
    for (const Case& c : {
             Case{"%1", {"%1"}},
             Case{"@%SystemRoot%\\system32\\shell32.dll,-21",
                  {"%SystemRoot%\\system32\\shell32.dll", "-21"}},
             Case{"\"C:\\Program Files\\a b\\tool.exe\",0",
                  {"C:\\Program Files\\a b\\tool.exe", "0"}},
             // An open command that quotes its program names the program alone.
             Case{"\"C:\\windows\\notepad.exe\" \"%1\"", {"C:\\windows\\notepad.exe"}},
             Case{"\"C:\\Program Files\\App\\app.exe\" %1", {"C:\\Program Files\\App\\app.exe"}},
             Case{"\"%1\" %*", {"%1"}},
             Case{"\"C:\\no end", {"C:\\no end"}},
             Case{"\"\" \"%1\"", {""}},
             // Unquoted, the program keeps the first argument's opening quote away.
             Case{"C:\\a.exe \"%1\" \"x\"", {"C:\\a.exe", "%1\"", "x\""}},
             Case{"", {}},
         }) {
        EXPECT_EQ(associationFields(c.value), c.fields) << c.value;
    }
}

TEST(TrimSpaces, AsciiAndFullWidthSpacesAtBothEnds) {
    const std::string wide = "\xA1\xA1";     // the full-width space
    const std::string ah = "\xB0\xA1";       // 啊, whose second byte is A1
    EXPECT_EQ(trimSpaces("  C:\\a.exe " + wide + " "), "C:\\a.exe");
    EXPECT_EQ(trimSpaces(wide + " C:\\a b.exe"), "C:\\a b.exe");
    EXPECT_EQ(trimSpaces("C:\\" + ah + wide), "C:\\" + ah);
    EXPECT_EQ(trimSpaces("C:\\" + ah + "\xA1"), "C:\\" + ah + "\xA1");  // a lone lead byte stays
    EXPECT_EQ(trimSpaces("\xB0" + wide), "\xB0" + wide);  // B0 A1 is a character, then A1 alone
    EXPECT_EQ(trimSpaces(" " + wide + " "), "");
}

}  // namespace
}  // namespace tavo
