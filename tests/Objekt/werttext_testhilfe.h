#pragma once
// The fixture of the value texts' form tests: every stored field of the
// Objekt part, of the text part's texts and layout and of the value part set
// apart from its default (the families' colours and fonts are their own).
#include "Objekt/CAN_attributes.h"
#include "Objekt/Objekt.h"
#include "Objekt/Text_attributes.h"

namespace objtest {

inline void fuelle_Objekt_und_Texte(Objekt& o, Text_attributes& t)
{
    o.x_l = 11;
    o.y_o = 12;
    o.x_r = 130;
    o.y_u = 40;
    o.Sondertype = 7;
    o.Bezeichnung = "Wert";
    o.simple_bez = "kurz";
    o.Selectable = 0;
    o.Sperre = 3;
    t.VorText = "T=";
    t.Text = "XXX";
    t.NachText = "K";
    t.align = 2;
    t.invisible = 0;
    t.max_Text_length = 20;
}

// gueltig is not stored: a copy keeps it, the forms do not.
inline void fuelle_Wertteil(CAN_attributes& w)
{
    w.can_knoten = 5;
    w.can_index = 0x2001;
    w.can_subindex = 3;
    w.dat_numb = 40;
    w.fkt_id = 41;
    w.fkt_typ = 42;
    w.dev_id = 43;
    w.gueltig = 0;
    w.anw_sp = 1;
    w.show_unit = 0;
    w.numb_comma = 2;
}

// What the Objekt part and the value part of that fixture store.
constexpr const char* OBJEKTTEIL_XML = "x_l=11\n"
                                       "y_o=12\n"
                                       "x_r=130\n"
                                       "y_u=40\n"
                                       "Sondertype=7\n"
                                       "Bezeichnung=Wert\n"
                                       "simple_bez=kurz\n"
                                       "Selectable=0\n";
constexpr const char* OBJEKTTEIL_PUFFER =
    "0b000000820000000c00000028000000000000000000000000000000070000000000000003000000"
    "0400000057657274040000006b75727a";
constexpr const char* WERTTEIL_XML = "can_knoten=5\n"
                                     "can_index=8193\n"
                                     "can_subindex=3\n"
                                     "dat_numb=40\n"
                                     "fkt_id=41\n"
                                     "fkt_typ=42\n"
                                     "dev_id=43\n"
                                     "anw_sp=1\n"
                                     "show_unit=0\n"
                                     "numb_comma=2\n";
constexpr const char* WERTTEIL_PUFFER =
    "05000000012000000300000028000000290000002a0000002b000000010000000000000002000000";

}  // namespace objtest
