// Wide text written as UTF-8 beside the toolkit's own conversion.
#include "Basis/Utf8.h"
#include <gtest/gtest.h>
#include <initializer_list>

namespace Utf8_test {

namespace {
wxString zeichen(std::initializer_list<uint32_t> werte)
{
    std::wstring w;
    for (uint32_t c : werte)
        w += wchar_t(c);
    return wxString(w);
}
}  // namespace

// Every length of a character's form, its bounds, lone surrogates (which
// the toolkit writes in three bytes) and a value beyond U+10FFFF, which it
// cannot convert either (its conversion asserts there, so that case is
// stated, not asked of it): what is appended is what utf8_string() gives,
// and a text without a form leaves the string as it was.
TEST(Utf8, AppendsWhatTheToolkitConvertsAndNothingOfWhatItCannot)
{
    struct Fall
    {
        const char* was;
        wxString text;
    };
    const Fall faelle[] = {
        {"empty", wxString()},
        {"ASCII", "Vorlauf 1 <&>"},
        {"NUL inside", zeichen({'a', 0, 'b'})},
        {"two bytes", zeichen({0x80, 0xE4, 0x7FF})},
        {"three bytes", zeichen({0x800, 0x20AC, 0xD7FF, 0xE000, 0xFFFF})},
        {"four bytes", zeichen({0x10000, 0x1F600, 0x10FFFF})},
        {"a lone high surrogate", zeichen({'a', 0xD800, 'b'})},
        {"a lone low surrogate", zeichen({0xDFFF})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::string aus = "vorne ";
        EXPECT_TRUE(haenge_UTF8_an(aus, f.text));
        EXPECT_EQ(aus, "vorne " + f.text.utf8_string());
    }
    EXPECT_EQ(std::string(zeichen({'a', 0xD800}).utf8_string()), "a\xED\xA0\x80");
    std::string aus = "vorne ";
    EXPECT_FALSE(haenge_UTF8_an(aus, zeichen({'x', 0x110000})));
    EXPECT_EQ(aus, "vorne ");
}

}  // namespace Utf8_test
