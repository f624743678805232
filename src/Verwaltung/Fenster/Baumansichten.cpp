/*
 * Makes the tree controls of a project, their icon lists and the page-menu items, and handles the
 * Delete key in those controls. The menu items are made at once; a control is made by the first
 * `get_Ansicht` for its index, unless a registered builder needs all icon lists together, in which
 * case the constructor makes every control. Both ways end in `mache_Ansicht`, which stores the
 * control in `Ansichten`, so later calls find it there. The destructor takes back the key binding,
 * the controls and the menu items that no menu has taken over.
 */
#include "Verwaltung/Fenster/Baumansichten.h"
#include "Anzeigeseite/Familie.h"
#include "Basis/uebersetzt.h"
#include "Trees/Fenster/Baumansicht.h"
#include "Trees/Baumbilder.h"
#include "Trees/Baumobjekte.h"
#include "Trees/myTrees.h"
#include <wx/imaglist.h>
#include <wx/menu.h>

namespace {
// Read once by each constructor, so a builder has to be registered before the views are made;
// views that already exist do not change.
Symbole_Builder symbole_builder = nullptr;
}

void registriere_Symbole_Builder(Symbole_Builder builder) { symbole_builder = builder; }

Baumansichten::Baumansichten(TreeVerwaltung& baeume, wxWindow* eltern) : Baeume(baeume), Eltern(eltern)
{
    erzeuge_Menu_Items();
    // A builder of symbols fills every tree's icon list at once; otherwise
    // each control is made when it is first asked for, as a project shows
    // the trees of its pages' families only.
    if (!symbole_builder)
        return;
    Baumliste trees;
    for (int i = 0; i < Baeume.get_Baumanzahl(); ++i)
        trees[size_t(i)] = Baeume.get_Tree(unsigned(i));
    // Loaded once and shared by the lists of all trees without pictures of their own.
    const std::vector<wxBitmap> bilder = lade_Baumbilder(TreeVerwaltung::Symbolnamen, 40);
    Baumfeld<wxImageList*> listen;
    for (int i = 0; i < trees.size(); ++i)
        if (myTrees* t = trees[size_t(i)])
            listen[size_t(i)] = Bildliste(*t, &bilder);
    try {
        symbole_builder(trees, listen);
    } catch (...) {
        for (wxImageList* liste : listen)
            delete liste;
        // The destructor does not run for an object whose constructor throws, so the menu items
        // are released here. The lists above have no control yet that owns them.
        loesche_Menu_Items();
        throw;
    }
    for (int i = 0; i < trees.size(); ++i)
        if (myTrees* t = trees[size_t(i)])
            mache_Ansicht(unsigned(i), *t, listen[size_t(i)]);
}

Baumansichten::~Baumansichten()
{
    for (int i = 0; i < Ansichten.size(); ++i) {
        Baumansicht* a = Ansichten[size_t(i)];
        if (!a)
            continue;
        // The binding holds a pointer to this object, so it has to go before the object does; the
        // arguments must match those of the Bind in `mache_Ansicht`.
        a->Unbind(wxEVT_KEY_DOWN, &Baumansichten::on_Key_Down, this);
        // Destroy rather than delete: the control is a child of the panel.
        a->Destroy();
        Ansichten[size_t(i)] = nullptr;
    }
    loesche_Menu_Items();
}

// Pictures of the tree's own win over `symbole`; the set in `TreeVerwaltung::Symbolnamen` is
// loaded here only when neither is given. The list is new on each call and belongs to the caller
// until a control takes it.
wxImageList* Baumansichten::Bildliste(const myTrees& t, const std::vector<wxBitmap>* symbole) const
{
    int anzahl = 0;
    const char* const* eigene = t.get_Bildnamen(&anzahl);
    // A tree with pictures of its own (the logger tree) shows those.
    const std::vector<wxBitmap> geladen = eigene    ? lade_Baumbilder(eigene, anzahl)
                                          : symbole ? std::vector<wxBitmap>()
                                                    : lade_Baumbilder(TreeVerwaltung::Symbolnamen, 40);
    const std::vector<wxBitmap>& b = eigene || !symbole ? geladen : *symbole;
    auto* liste = new wxImageList(Baumbild_Groesse, Baumbild_Groesse, true, int(b.size()));
    for (const wxBitmap& bild : b)
        liste->Add(bild);
    return liste;
}

Baumansicht* Baumansichten::mache_Ansicht(unsigned typ, myTrees& t, wxImageList* liste) const
{
    auto* ansicht = new Baumansicht(Eltern, t);
    // AssignImageList, unlike SetImageList, makes the control the owner of the list, so it must
    // not be deleted or given to a second control.
    ansicht->AssignImageList(liste);
    ansicht->Bind(wxEVT_KEY_DOWN, &Baumansichten::on_Key_Down, const_cast<Baumansichten*>(this));
    ansicht->Hide();  // the main window shows the tree of the current page
    Ansichten[typ] = ansicht;
    return ansicht;
}

// Const for callers although it may make the control, which is why `Ansichten` is mutable. Without
// a parent window nothing is made and the result stays null.
Baumansicht* Baumansichten::get_Ansicht(unsigned typ) const
{
    myTrees* t = typ < unsigned(Baeume.get_Baumanzahl()) ? Baeume.get_Tree(typ) : nullptr;
    if (!Ansichten[typ] && Eltern && t)
        return mache_Ansicht(typ, *t, Bildliste(*t, nullptr));
    return Ansichten[typ];
}

Baumansicht* Baumansichten::get_Ansicht_von(const myTrees* baum) const
{
    for (int i = 0; baum && i < Baeume.get_Baumanzahl(); ++i)
        if (Baeume.get_Tree(unsigned(i)) == baum)
            return get_Ansicht(unsigned(i));
    return nullptr;
}

const std::vector<wxMenuItem*>* Baumansichten::get_Menu_Items(unsigned typ) const
{
    return typ < unsigned(Baeume.get_Baumanzahl()) ? &Menu_Items[typ] : nullptr;
}

const std::vector<wxMenuItem*>* Baumansichten::get_Menu_Items_von(const myTrees* baum) const
{
    for (int i = 0; baum && i < Baeume.get_Baumanzahl(); ++i)
        if (Baeume.get_Tree(unsigned(i)) == baum)
            return get_Menu_Items(unsigned(i));
    return nullptr;
}

void Baumansichten::on_Key_Down(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_DELETE) {
        // Without Skip the tree control would not get the key, and moving through the tree with
        // the arrow keys would stop working.
        event.Skip();
        return;
    }
    wxString pfad;
    bool gefunden = false;
    for (Baumansicht* a : Ansichten) {
        if (!a || !a->HasFocus())
            continue;
        const wxTreeItemId sel = a->GetSelection();
        auto* d = sel.IsOk() ? dynamic_cast<datObjekt*>(a->get_Objekt(sel)) : nullptr;
        if (d) {
            // The path is copied and the removal waits until the loop is left, so it needs neither
            // the item nor the iteration over the controls any more.
            pfad = d->get_Pfad();
            gefunden = true;
            break;
        }
    }
    if (gefunden)
        Baeume.remove_dat_Datei(pfad);
    else
        Baeume.pruefe_dat_vorhanden();
}

// The toolkit's menu items of the entries the families' rows name.
void Baumansichten::erzeuge_Menu_Items()
{
    auto eintrag = [](int id, const wxString& text) {
        return new wxMenuItem(nullptr, id, text, wxEmptyString, wxITEM_NORMAL);
    };
    for (int i = 0; i < Baeume.get_Baumanzahl(); ++i) {
        std::vector<wxMenuItem*>& menue = Menu_Items[size_t(i)];
        if (const std::vector<Familie::Seitenmenue_Eintrag>* eintraege = Baeume.get_Menu_Eintraege(unsigned(i)))
            for (const Familie::Seitenmenue_Eintrag& m : *eintraege)
                menue.push_back(eintrag(m.dialog, uebersetzt(m.text)));
    }
}

void Baumansichten::loesche_Menu_Items()
{
    for (int i = Menu_Items.size() - 1; i >= 0; --i) {
        // Items appended to a menu belong to that menu; those still here are ours.
        for (wxMenuItem* m : Menu_Items[size_t(i)])
            if (!m->GetMenu())
                delete m;
        Menu_Items[size_t(i)].clear();
    }
}

Baumansichten& zeige_Baeume(TreeVerwaltung& baeume, wxWindow* eltern)
{
    auto ansichten = std::make_unique<Baumansichten>(baeume, eltern);
    // Taken before the move: the object keeps its address when its ownership passes to the
    // manager, so the reference holds as long as the manager keeps the views.
    Baumansichten& a = *ansichten;
    baeume.set_Anzeige(std::move(ansichten));
    return a;
}

Baumansichten* Baumansichten_von(const TreeVerwaltung* baeume)
{
    return baeume ? dynamic_cast<Baumansichten*>(baeume->get_Anzeige()) : nullptr;
}
