#pragma once
// The trees that take the controller data import, written once for every
// family: the import's calls handed to the family tree's own item makers
// (add_Wert_Item, add_Parameter_Group, add_Schalter_Item), so that a family's
// tree only builds its own objects. `Baum` is the family's tree class (it
// derives from the template), `Basis` the tree it builds on, `Wert` the class
// of its value objects.
#include "Objekt/Gruppe_Obj.h"
#include "Trees/Reglerdaten_Ziel.h"
#include "Trees/myTrees.h"

template <class Baum, class Basis, class Wert>
class Reglerdaten_Baum : public Basis, public Reglerdaten_Ziel
{
public:
    using Basis::Basis;

    bool takes_Reglerdaten() const override { return true; }
    bool takes_Funktionen() const override { return true; }

    // The makers take their lines and texts as copies of their own.
    Objekt* Wert_Items(const Reglerdaten_Stand& s, const wxString& zeile, const wxString& bez, int subindex,
                       const Katalogitem& eltern, bool flag) override
    {
        wxString z = zeile;
        Wert* o = nullptr;
        baum().add_Wert_Item(z, bez, s.knoten, subindex, s.dev_id, s.voll, eltern, flag, &o, s.dat_numb, -1);
        return o;
    }
    void Parameter_Items(const Reglerdaten_Stand& s, const wxString& zeile, int subindex, const wxString& name,
                         const Katalogitem& eltern, Gruppe_Obj** plaetze, int instanz, int fkt_id, int art) override
    {
        wxString z = zeile;
        baum().add_Parameter_Group(z, s.knoten, subindex, s.dev_id, name, eltern, true, plaetze, instanz, s.dat_numb,
                                   fkt_id, art);
    }
    void Schalter_Items(const Reglerdaten_Stand& s, const wxString& zeile, const wxString& text2, int subindex,
                        const wxString& name, const Katalogitem& eltern, Gruppe_Obj** plaetze, int typ, int fkt_id,
                        int art) override
    {
        wxString z = zeile, t2 = text2;
        baum().add_Schalter_Item(z, t2, s.knoten, subindex, s.dev_id, name, eltern, plaetze, typ, s.dat_numb, fkt_id,
                                 art);
    }
    // A record's item carries a copy of its value.
    void setze_Satz(const Katalogitem& item, Objekt* wert, Objekt*) override
    {
        if (wert)
            this->SetItemData(item, wert->clone());
    }

private:
    Baum& baum() { return static_cast<Baum&>(*this); }
};

// A tree of graphic pages (touch display, interface device, controller): a
// function's and device's designation is a text of class `Text` (made by
// `Baum::neuer_Text`), a value group's label is one too, the page templates
// bound to a function are offered, and the root is opened after the import.
template <class Baum, class Basis, class Wert, class Text>
class Reglerdaten_Seitenbaum : public Reglerdaten_Baum<Baum, Basis, Wert>
{
public:
    using Reglerdaten_Baum<Baum, Basis, Wert>::Reglerdaten_Baum;

    bool has_Symbole() const override { return true; }
    bool nimmt_Seitenvorlagen() const override { return true; }
    bool oeffnet_Wurzel() const override { return true; }

    // A text of the tree's class with its designation; a family whose text
    // takes more declares its own.
    static Text* neuer_Text(const wxString& name) { return new Text(name); }

    Objekt* Bezeichnungstext(const wxString& name, const wxString& bez) override
    {
        Text* t = Baum::neuer_Text(name);
        t->Text = bez;
        t->set_Sondertype(100);
        return t;
    }
    Gruppe_Obj* Werteplatz() override { return Werteplatz_mit(Werteplatz_Label(Baum::neuer_Text(wxString()))); }
    void Werteplatz_benennen(Gruppe_Obj& g, const wxString& name) override
    {
        if (auto* t = dynamic_cast<Text*>(g.get_Childs()))
            t->Text = name;
    }
};
