// The properties dialog of every class that has one, run on the object read
// from the class's input of golden/Klassenformen/ and closed with OK without an
// edit: which dialogs showed, and what the values the dialog filled from the
// object and handed back changed in the object's element, and the settings
// the dialog's OK kept for the format transfer. Held against
// golden/Klassenformen/Dialoge.txt, written anew from the program as it is by
//     HV_KLASSENFORMEN_NEU=1 xvfb-run -a build/bin/hv_guitests --gtest_filter='*Klassenformen*'
#include <gtest/gtest.h>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Objekt/Eigenschaftsdialog.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "dialog_hook.h"
#include "klassenformen_testhilfen.h"

namespace Klassenformen_Dialoge_guitest {

using namespace klassenformen;

namespace {

// The attributes, in "Stelle/name" form, of an element and its children.
void sammle(const wxXmlNode& e, const std::string& ort, std::map<std::string, std::string>& r)
{
    for (const wxXmlAttribute* a = e.GetAttributes(); a; a = a->GetNext())
        r[ort + u8(a->GetName())] = u8(a->GetValue());
    for (const wxXmlNode* c = e.GetChildren(); c; c = c->GetNext())
        if (c->GetType() == wxXML_ELEMENT_NODE)
            sammle(*c, ort + u8(c->GetName()) + "/", r);
}

// What the element after has other than the one before, one attribute a line.
std::string Unterschied(const wxXmlNode& vorher, const wxXmlNode& nachher)
{
    std::map<std::string, std::string> v, n;
    sammle(vorher, "", v);
    sammle(nachher, "", n);
    std::string r;
    for (const auto& [name, wert] : n) {
        const auto it = v.find(name);
        if (it == v.end())
            r += "  +" + name + "=" + wert + "\n";
        else if (it->second != wert)
            r += "  " + name + ": " + it->second + " -> " + wert + "\n";
    }
    for (const auto& [name, wert] : v)
        if (!n.count(name))
            r += "  -" + name + "\n";
    return r.empty() ? "  (unveraendert)\n" : r;
}

}  // namespace

// The inputs run once more with one attribute set otherwise, where that picks
// another mode of the dialog (the interface device's links, the controller's
// file choice); "" runs the input as it is.
const std::map<std::string, std::vector<std::pair<const char*, const char*>>>& Abwandlungen()
{
    static const std::map<std::string, std::vector<std::pair<const char*, const char*>>> m = {
        {"PontorLinkObj", {{"", ""}, {"Mode", "1"}, {"Mode", "2"}, {"Mode", "3"}}},
        {"Qztech_Sel_File", {{"", ""}, {"filetyp", "0"}}},
    };
    return m;
}

// One class's dialog on its input with the attribute `name` set to `wert`.
std::string Dialoglauf(const Klasse& k, const char* name, const char* wert)
{
    Meldungen m;
    std::string r = "== " + std::string(k.objekt_typ);
    auto e = lies_Eingabe(k);
    if (!e)
        return r + ": keine Eingabe\n";
    if (*name) {
        r += " " + std::string(name) + "=" + wert;
        attribut(*e, name)->SetValue(wert);
    }
    auto o = lies(*e);
    if (!o || !hat_Eigenschaftsdialog(*o))
        return r + ": kein Dialog\n";
    r += "\n";
    const auto vorher = element_von(*o);
    // A dialog may keep its values as the format to transfer: in a settings
    // store of this run's own, listed after the changes.
    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("dialog.ini"), tmp.file("system.ini"));
    {
        objtest::DialogHook hook([&](wxDialog* d) {
            r += "  Dialog " + objtest::klassenname(*d) + "\n";
            return int(wxID_OK);
        });
        bearbeite_Eigenschaften(*o, nullptr);
    }
    Registry::flush_shared();
    r += Unterschied(*vorher, *element_von(*o));
    std::string einstellungen = lies_Datei(tmp.file("dialog.ini"));
    for (size_t i = 0; i < einstellungen.size(); i = einstellungen.find('\n', i) + 1)
        einstellungen.insert(i, "  Einstellung ");
    Registry::set_file_paths("", "");
    return r + einstellungen + m.zeilen;
}

TEST(KlassenformenDialoge, OkWithoutAnEditAsPinned)
{
    std::string r;
    for (const Klasse& k : klassen()) {
        const auto it = Abwandlungen().find(k.objekt_typ);
        if (it == Abwandlungen().end())
            r += Dialoglauf(k, "", "");
        else
            for (const auto& [name, wert] : it->second)
                r += Dialoglauf(k, name, wert);
    }
    const wxString pfad = golden_Ordner() + "Dialoge.txt";
    if (neu_schreiben())
        schreibe_Datei(pfad, r);
    EXPECT_EQ(r, lies_Datei(pfad)) << "expected in " << pfad;
}

}  // namespace Klassenformen_Dialoge_guitest
