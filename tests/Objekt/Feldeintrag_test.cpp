// One stored, transferable field added to a class by one line of its
// composition: the entry alone gives it the XML and the binary form, its
// older names, the copy, the format transfer and the undo step; for a text,
// the object directory's name column and the offer to the translation.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include "Anzeigeseite/Fenster/ObjVerzModel.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Objektliste.h"
#include "Objekt/Zusammensetzung.h"
#include "messobjekt.h"
#include "objekt_testhilfen.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"

namespace Feldeintrag_test {

using objtest::Testseite;

namespace {

using feldeintrag::Messobjekt;

// The same with a text, whose entry also marks it as the directory's name
// column (12 characters) and as translatable (20).
class Titelobjekt : public Objekt
{
public:
    wxString titel = " Titel ";

    Titelobjekt() : Objekt(0, 0, 10, 10, wxString(), nullptr) {}
    int get_Position_mode() override { return 1; }
    Uebersetzbare_Felder uebersetzbare_Felder() override;
    ZUSAMMENSETZUNG_NAMENSSPALTE_DEKLARATIONEN;

    static const Zusammensetzung<Titelobjekt> ohne_Feld;

    ZUSAMMENSETZUNG_KLASSE(Titelobjekt);
};

const Zusammensetzung<Titelobjekt> Titelobjekt::zusammensetzung(
    "Titelobjekt",
    {
        Teil<Titelobjekt>::Basis<Objekt>(),
        {"titel", &Titelobjekt::titel, Verzeichnisname{12}, Uebersetzbar{20}},
    });
const Zusammensetzung<Titelobjekt> Titelobjekt::ohne_Feld("Titelobjekt", {Teil<Titelobjekt>::Basis<Objekt>()});

ZUSAMMENSETZUNG_KLASSE_FORMEN(Titelobjekt)
ZUSAMMENSETZUNG_NAMENSSPALTE(Titelobjekt)
ZUSAMMENSETZUNG_UEBERSETZUNG(Titelobjekt)

using Attribute = std::vector<std::pair<std::string, std::string>>;

Messobjekt gesetzt()
{
    Messobjekt o;
    o.Bezeichnung = "Messung";
    o.x_l = 3;
    o.staerke = 7;
    return o;
}

std::string lies_Datei(const wxString& pfad)
{
    std::ifstream f(pfad.utf8_string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace

// The attribute stands after the Objekt part and before the class name; the
// buffer ends with its four bytes; both read back, a value beyond the
// field's range brought into it.
TEST(Feldeintrag, TheEntryGivesTheXmlAndTheBinaryForm)
{
    Messobjekt o = gesetzt();
    wxXmlNode mit(wxXML_ELEMENT_NODE, "Objekt_0"), ohne(wxXML_ELEMENT_NODE, "Objekt_0");
    o.save_xml(&mit, true, "", nullptr);
    Messobjekt::ohne_Feld.save_xml(&ohne, o, true, "", nullptr);
    Attribute erwartet = objtest::attribute_pairs(&ohne);
    ASSERT_EQ(erwartet.back(), (std::pair<std::string, std::string>("Objekt_Typ", "Messobjekt")));
    erwartet.insert(erwartet.end() - 1, {"staerke", "7"});
    EXPECT_EQ(objtest::attribute_pairs(&mit), erwartet);

    Messobjekt r;
    r.load_xml(&mit, "", false, nullptr);
    EXPECT_EQ(r.staerke, 7);
    EXPECT_EQ(r.Bezeichnung, "Messung");

    Objektpuffer b, b_ohne;
    o.scatter_all(b);
    Messobjekt::ohne_Feld.scatter_all(b_ohne, o);
    std::vector<unsigned char> bytes = objtest::bytes(b_ohne);
    bytes.insert(bytes.end(), {7, 0, 0, 0});
    EXPECT_EQ(objtest::bytes(b), bytes);
    std::unique_ptr<Messobjekt> p(Messobjekt::create_from_binary(b));
    EXPECT_EQ(p->staerke, 7);
    EXPECT_EQ(p->x_l, 3);

    mit.DeleteAttribute("staerke");
    mit.AddAttribute("staerke", "5000");
    Messobjekt gross;
    gross.load_xml(&mit, "", false, nullptr);
    EXPECT_EQ(gross.staerke, max_Ausdehnung);
}

// The name read before the current one gives way to it, the one read after
// it wins; a missing attribute keeps the default.
TEST(Feldeintrag, OlderNamesAreReadWithTheirPrecedence)
{
    struct Fall
    {
        Attribute attribute;
        int32_t staerke;
    };
    const Fall faelle[] = {
        {{}, 4},
        {{{"staerke", "3"}}, 3},
        {{{"staerk", "2"}}, 2},
        {{{"staerk", "2"}, {"staerke", "3"}}, 3},
        {{{"Staerke", "8"}}, 8},
        {{{"staerke", "3"}, {"Staerke", "8"}}, 8},
        {{{"staerk", "2"}, {"staerke", "3"}, {"Staerke", "8"}}, 8},
        {{{"staerk", "2"}, {"Staerke", "x"}}, 2},
    };
    for (const Fall& f : faelle) {
        wxXmlNode e(wxXML_ELEMENT_NODE, "Objekt_0");
        std::string fall;
        for (const auto& [name, wert] : f.attribute) {
            e.AddAttribute(name, wert);
            fall += name + "=" + wert + " ";
        }
        Messobjekt o;
        o.load_xml(&e, "", false, nullptr);
        EXPECT_EQ(o.staerke, f.staerke) << fall;
    }
}

// The copy and the clone keep the field; the transfer writes its key alone
// and a default object takes it; a missing key leaves the field.
TEST(Feldeintrag, CopiedAndTransferred)
{
    const Messobjekt o = gesetzt();
    Messobjekt kopie(o);
    EXPECT_EQ(kopie.staerke, 7);
    std::unique_ptr<Objekt> klon(kopie.clone());
    ASSERT_NE(dynamic_cast<Messobjekt*>(klon.get()), nullptr);
    EXPECT_EQ(static_cast<Messobjekt&>(*klon).staerke, 7);

    hvtest::TempDir tmp;
    Registry::set_file_paths(tmp.file("format.ini"), tmp.file("system.ini"));
    kopie.save_Format();
    Registry::flush_shared();
    EXPECT_EQ(lies_Datei(tmp.file("format.ini")), "Messobjekt_prop_staerke=7\n");
    Messobjekt ziel;
    ziel.apply_Format();
    EXPECT_EQ(ziel.staerke, 7);
    EXPECT_EQ(ziel.Bezeichnung, wxString()) << "the Objekt part is not transferred";

    Registry::set_file_paths(tmp.file("leer.ini"), tmp.file("system.ini"));
    Messobjekt unberuehrt;
    unberuehrt.apply_Format();
    EXPECT_EQ(unberuehrt.staerke, 4);
    Registry::set_file_paths("", "");
}

// A change of the field through the change object files one step: undo
// brings the old value back in the page's list, redo the new one.
TEST(Feldeintrag, ChangedAndUndone)
{
    Testseite seite;
    ASSERT_TRUE(seite.aktuell->add_Objekt(new Messobjekt(gesetzt()), false));
    {
        Aenderung aenderung(seite.aktuell);
        auto* o = static_cast<Messobjekt*>(seite.aktuell->first);
        EXPECT_TRUE(Objekt::set_undoable_int(aenderung, o->staerke, 9));
        aenderung.fertig();
    }
    EXPECT_EQ(static_cast<Messobjekt*>(seite.aktuell->first)->staerke, 9);
    ASSERT_EQ(seite.aktuell->count_Undo(), 1);
    seite.aktuell->undo();
    ASSERT_NE(dynamic_cast<Messobjekt*>(seite.aktuell->first), nullptr);
    EXPECT_EQ(static_cast<Messobjekt*>(seite.aktuell->first)->staerke, 7);
    seite.aktuell->redo();
    EXPECT_EQ(static_cast<Messobjekt*>(seite.aktuell->first)->staerke, 9);
    seite.aktuell->clear_Undo();
}

// The text's entry makes it the directory's name column: the row shows it,
// edits are bounded by the entry's length and a rename lands in the field as
// one undo step. The same entry offers it to the translation with its own
// length, and the translation comes back into it. Without the entry the class
// has neither.
TEST(Feldeintrag, TheTextsEntryGivesTheNameColumnAndTheTranslatableText)
{
    Testseite seite;
    wxObjectDataPtr<ObjVerzModel> model(new ObjVerzModel(nullptr));
    seite.model = model.get();
    ASSERT_TRUE(seite.aktuell->add_Objekt(new Titelobjekt(), false));
    auto* o = static_cast<Titelobjekt*>(seite.aktuell->first);
    const wxDataViewItem zeile = model->get_Item(0);
    wxVariant wert;
    model->GetValue(wert, zeile, 0);
    EXPECT_EQ(wert.GetString(), " Titel ");
    EXPECT_TRUE(model->is_Editable(zeile));
    EXPECT_EQ(model->get_NameLength(zeile), 12);
    EXPECT_TRUE(model->SetValue(wxVariant("Neu"), zeile, 0));
    o = static_cast<Titelobjekt*>(seite.aktuell->first);
    EXPECT_EQ(o->titel, "Neu");
    ASSERT_EQ(seite.aktuell->count_Undo(), 1);
    seite.aktuell->undo();
    EXPECT_EQ(static_cast<Titelobjekt*>(seite.aktuell->first)->titel, " Titel ");
    seite.aktuell->clear_Undo();
    seite.model = nullptr;

    Titelobjekt t;
    std::unique_ptr<std::vector<UebersetzbarerText>> texte(t.get_translatable_texts());
    ASSERT_NE(texte, nullptr);
    ASSERT_EQ(texte->size(), 1u);
    EXPECT_EQ((*texte)[0].quelltext, "Titel");
    EXPECT_EQ((*texte)[0].max_laenge, 20);
    (*texte)[0].uebersetzung = "Title";
    t.set_translatable_texts(texte.get());
    EXPECT_EQ(t.titel, " Title ");
    Objektpuffer b;
    t.scatter_all(b);
    std::unique_ptr<Titelobjekt> gelesen(Titelobjekt::create_from_binary(b));
    EXPECT_EQ(gelesen->titel, " Title ") << "the marks leave the stored forms as they are";

    EXPECT_FALSE(Titelobjekt::ohne_Feld.namensspalte());
    EXPECT_TRUE(Titelobjekt::ohne_Feld.uebersetzbare_Felder(t).empty());
}

}  // namespace Feldeintrag_test
