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

// A short text is widened as the toolkit reads UTF-8; what is not
// well-formed, and a text beyond 128 bytes, is left to the converter.
TEST(Utf8, ShortTextsAreWidenedAsTheToolkitReadsThem)
{
    for (const std::string& gut : {std::string(), std::string("Rechteck"), std::string("Ma\xC3\x9F \xE2\x82\xAC"),
                                   std::string("\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"),
                                   std::string("\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"), std::string(127, 'x') + "y",
                                   std::string(126, 'x') + "\xC3\xA4"}) {
        SCOPED_TRACE(gut);
        wxString aus = "vorher";
        ASSERT_TRUE(kurz_aus_UTF8(gut.data(), gut.size(), aus));
        EXPECT_EQ(aus, wxString::FromUTF8(gut.data(), gut.size()));
    }
    for (const std::string& schlecht :
         {std::string("\xC0\x80"), std::string("\xC1\xBF"), std::string("\xE0\x80\x80"), std::string("\xED\xA0\x80"),
          std::string("\xF0\x80\x80\x80"), std::string("\xF4\x90\x80\x80"), std::string("\xF5\x80\x80\x80"),
          std::string("a\x80"), std::string("\xC3"), std::string("\xE2\x82"), std::string("\xC3\x28"),
          std::string(129, 'x')}) {
        SCOPED_TRACE(schlecht.size() > 8 ? "129 bytes" : schlecht);
        wxString aus = "vorher";
        EXPECT_FALSE(kurz_aus_UTF8(schlecht.data(), schlecht.size(), aus));
        EXPECT_EQ(aus, "vorher");
    }
}

}  // namespace Utf8_test
