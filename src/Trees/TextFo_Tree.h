#pragma once
// The object tree of the text pages (tree index 4): the text, link, spacer
// and line elements, the values and switches of controller function data and,
// for thirteen controller function types, ready-made groups of text-page lines.
#include "Trees/myTrees.h"

class Value_Obj_TextFo;

class TextFo_Tree : public myTrees
{
public:
    TextFo_Tree(wxWindow* parent, TreeVerwaltung* verwaltung);
    ~TextFo_Tree() override = default;

    // Writes nothing: the touch-display tree keeps the project's data files.
    void save_dat_Files_xml(wxXmlNode*) override {}
    bool takes_Reglerdaten() const override { return true; }
    bool takes_Funktionen() const override { return true; }
    // Value lines and button lines for the function model; data files as the base.
    Objekt* create_Vorlage(const Wert_Vorlage& vorlage) override;

    // One value item from a definition line (tab-separated: code, index as
    // four hex digits, lock flag, ..., name). A line with fewer than four
    // fields or without four hex digits for the index adds nothing; `out`
    // then stays as it was.
    void add_Wert_Item(wxString line, wxString text, int can_knoten, int can_subindex, int dev_id, wxString prefix,
                       wxTreeItemId parent, bool set_text, Value_Obj_TextFo** out, int dat_numb, int fkt_id);
    // One switch item from a definition line (the same rules for a line).
    void add_Schalter_Item(wxString line, wxString text2, int can_knoten, int can_subindex, int dev_id,
                           wxString prefix, wxTreeItemId parent, int m_typ, int dat_numb, int fkt_id, int fkt_typ);
    // The ready-made text-page groups of a controller function of type
    // fkt_typ under `parent`; nothing for a type without groups.
    void add_Gruppen_Items(wxTreeItemId parent, int dat_numb, int can_knoten, int can_subindex, int fkt_id,
                           int fkt_typ, int dev_id);
};
