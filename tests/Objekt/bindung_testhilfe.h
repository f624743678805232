#pragma once
// One control of a properties dialog that is bound to a property name, run
// through the real dialog: the object stands on a test page, its dialog D
// opens through bearbeite_Eigenschaften, the case sets the control, OK; the
// property then holds exactly the value the case expects, in one undo step,
// the dialog's other bound properties are as they were, and undo gives the
// old value back. A case that expects no value (a list left without a
// selection) checks that the property keeps its value and no step is filed.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektliste.h"
#include "dialog_hook.h"
#include "objekt_testhilfen.h"

namespace objtest {

// A property value as a line of text, its kind first.
inline std::string als_Text(const std::optional<Eigenschaftswert>& w)
{
    if (!w)
        return "(none)";
    struct Text
    {
        std::string operator()(int32_t i) const { return "int " + std::to_string(i); }
        std::string operator()(uint32_t u) const { return "uint " + std::to_string(u); }
        std::string operator()(const wxColour& c) const
        {
            return "colour " + std::string(c.IsOk() ? c.GetAsString(wxC2S_HTML_SYNTAX).utf8_str() : "invalid");
        }
        std::string operator()(const wxString& s) const { return "text \"" + std::string(s.utf8_str()) + "\""; }
        std::string operator()(const Schriftwert& s) const
        {
            if (const uint32_t* n = std::get_if<uint32_t>(&s))
                return "font " + std::to_string(*n);
            if (const wxString* d = std::get_if<wxString>(&s))
                return "font \"" + std::string(d->utf8_str()) + "\"";
            return "font (none)";
        }
    };
    return std::visit(Text{}, *w);
}

template <class D>
struct Bindungsfall
{
    const char* klasse;
    std::function<std::unique_ptr<Objekt>()> neu;
    const char* eigenschaft;
    std::function<void(D&)> setze;
    std::optional<Eigenschaftswert> erwartet;  // none: the property keeps its value
};

template <class D>
void pruefe_Bindung(const Bindungsfall<D>& f, const std::vector<const char*>& gebunden)
{
    SCOPED_TRACE(std::string(f.klasse) + " " + f.eigenschaft);
    Testseite seite;
    ASSERT_TRUE(seite.aktuell->add_Objekt(f.neu().release(), false));
    Objekt* o = seite.aktuell->get_Objekt(0);
    const std::optional<Eigenschaftswert> vorher = o->Eigenschaft(f.eigenschaft);
    ASSERT_TRUE(vorher) << "the class has no such property";
    std::vector<std::optional<Eigenschaftswert>> andere;
    for (const char* n : gebunden)
        andere.push_back(o->Eigenschaft(n));

    const int gezeigt = beantworte<D>([&] { bearbeite_Eigenschaften(*o, seite.aktuell); },
                                      [&](D& d) {
                                          f.setze(d);
                                          return int(wxID_OK);
                                      });
    EXPECT_EQ(gezeigt, 1);
    if (!f.erwartet) {
        EXPECT_EQ(als_Text(o->Eigenschaft(f.eigenschaft)), als_Text(vorher));
        EXPECT_EQ(seite.aktuell->count_Undo(), 0);
        return;
    }
    ASSERT_NE(als_Text(f.erwartet), als_Text(vorher)) << "the case must change the property";
    EXPECT_EQ(als_Text(o->Eigenschaft(f.eigenschaft)), als_Text(f.erwartet));
    EXPECT_EQ(seite.aktuell->count_Undo(), 1);
    size_t i = 0;
    for (const char* n : gebunden) {
        if (std::string(n) != f.eigenschaft) {
            EXPECT_EQ(als_Text(o->Eigenschaft(n)), als_Text(andere[i])) << n;
        }
        ++i;
    }
    seite.aktuell->undo();
    EXPECT_EQ(als_Text(seite.aktuell->get_Objekt(0)->Eigenschaft(f.eigenschaft)), als_Text(vorher));
    EXPECT_EQ(seite.aktuell->count_Undo(), 0);
}

}  // namespace objtest
