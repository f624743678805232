#pragma once
#include "Familien/TextFo/Zugang.h"
// The object tree of the text pages (tree index 4): the text, link, spacer
// and line elements, the values, parameters and switches of controller
// function data, for thirteen controller function types ready-made groups of
// text-page lines, and the values of an older controller's function data.
#include "Familien/TextFo/Value_Obj_TextFo.h"
#include "Trees/Altgeraete_Baum.h"
#include "Trees/Reglerdaten_Baum.h"

class TextFo_Tree : public Reglerdaten_Baum<TextFo_Tree, Altgeraete_Baum, Value_Obj_TextFo>
{
public:
    // The controller import's designation values and texts (Trees/Reglerdaten_Ziel.h).
    Objekt* Bezeichnungstext(const wxString& name, const wxString& bez) override;
    Objekt* Bezeichnungswert(const Bezeichnungsanfrage& a) override;
    void setze_Satz(const Katalogitem& item, Objekt* wert, Objekt* bezeichnung) override;
    void Funktionsgruppen(const Reglerdaten_Stand& s, const Katalogitem& funktion, int i, int fkt_id, int art) override;

    explicit TextFo_Tree(TreeVerwaltung* verwaltung);
    ~TextFo_Tree() override = default;

    // Of the older devices only the old controller (device 128) has text pages.
    bool load_Funktionsdaten(DatDatei* dat, const wxString& pfad, int* dat_numb) override;

    // Writes nothing: the touch-display tree keeps the project's data files.
    void save_dat_Files_xml(wxXmlNode*) override {}
    // Value lines and button lines for the function model; data files as the base.
    Objekt* create_Vorlage(const Wert_Vorlage& vorlage) override;

    // One value item from a definition line (tab-separated: code, index as
    // four hex digits, lock flag, ..., name). A line with fewer than four
    // fields or without four hex digits for the index adds nothing; `out`
    // then stays as it was.
    void add_Wert_Item(wxString line, wxString text, int can_knoten, int can_subindex, int dev_id, wxString prefix,
                       Katalogitem parent, bool set_text, Value_Obj_TextFo** out, int dat_numb, int fkt_id);
    // One switch item from a definition line (the same rules for a line).
    // Text pages collect no value groups: the groups, as the graphic pages'
    // trees take them, are not used.
    void add_Schalter_Item(wxString line, wxString text2, int can_knoten, int can_subindex, int dev_id, wxString prefix,
                           Katalogitem parent, Gruppe_Obj** groups, int m_typ, int dat_numb, int fkt_id, int fkt_typ);
    // A parameter item from a definition line (the same rules for a line):
    // the value line, with the name line, the value line and the group
    // "grp_par" of both under it; `param` other than -1 is appended to the
    // name. The groups are not used either.
    void add_Parameter_Group(wxString line, int can_knoten, int can_subindex, int dev_id, wxString prefix,
                             Katalogitem parent, bool with_designation, Gruppe_Obj** groups, int param, int dat_numb,
                             int fkt_id, int fkt_typ);
    // Binds a chain of template objects to a controller function.
    void add_Symbol_Item(Objekt* first, int can_subindex, int can_knoten, int dat_numb, int dev_id, int fkt_id,
                         int fkt_typ);
    // The ready-made text-page groups of a controller function of type
    // fkt_typ under `parent`; nothing for a type without groups.
    void add_Gruppen_Items(Katalogitem parent, int dat_numb, int can_knoten, int can_subindex, int fkt_id, int fkt_typ,
                           int dev_id);

protected:
    Objekt* neuer_Wert(int knoten, int index, int subindex, const wxString& bezeichnung, int sperre, int dev_id,
                       int dat_numb, int fkt_id, int fkt_typ) override;
    wxString get_Baumname() const override { return "TextFo"; }
};
