#pragma once
// The stored-form tests of the two web families' texts (the online schema's
// and the web monitoring's): every field the texts share away from its
// default, and what both forms hold of them.
#include <string>
#include "Objekt/objekt_testhilfen.h"

namespace webtest {

// The Objekt part (objtest::setze_Objektteil, named "Wert", "w"), the text
// part, the lock flag and the value codes.
template <class K>
void setze_Webtext(K& o)
{
    objtest::setze_Objektteil(o, "Wert", "w");
    o.VorText = "T: ";
    o.Text = "20,5";
    o.NachText = " C";
    o.back_colour = 0x405060;
    o.font_colour = 0x102030;
    o.align = 2;
    o.invisible = 0;
    o.lockabel = 1;
    o.Syntax = "$d1e0";
    o.Syntax2 = "$D1e0";
}

// The XML lines of the Objekt part with the special type `sondertype`.
inline std::string objekt_zeilen(const std::string& sondertype)
{
    std::string z = objtest::objektteil_zeilen("Wert", "w");
    z.replace(z.find("Sondertype=1\n"), 13, "Sondertype=" + sondertype + "\n");
    return z;
}

// Then the text part's, the lock flag's and the lock level's lines.
const std::string text_zeilen = "back_colour=4214880\n"
                                "font_colour=1056816\n"
                                "Text=20,5\n"
                                "VorText=T: \n"
                                "NachText= C\n"
                                "invisible=0\n"
                                "align=2\n"
                                "font=\n"
                                "lockabel=1\n"
                                "locked=10\n";

// The codes' lines.
const std::string wertcode_zeilen = "Syntax=$d1e0\n"
                                    "Syntax2=$D1e0\n";

// The bytes of the Objekt part with the special type `sondertype` (four
// bytes in hex), of the text part, the lock flag and the lock level.
inline std::string text_hex(const std::string& sondertype)
{
    return "080000005a000000090000003c000000000000000000000000000000" + sondertype +
           "000000000a000000040000005765727401000000770400000032302c3503000000543a2002000000"
           "20430000000060504000302010000200000000000000ffffffff010000000a000000";
}

// The codes' bytes.
const std::string wertcode_hex = "050000002464316530050000002444316530";

}  // namespace webtest
