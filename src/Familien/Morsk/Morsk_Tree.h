#pragma once
#include "Familien/Morsk/Zugang.h"
// The object tree of the controller pages (tree index 3): the controller
// page's elements, the setup-wizard objects when the setting
// "SETUP_WIZ_QZ" is "1", template groups bound to a controller function and
// the values and switches of imported controller data.
#include "Trees/myTrees.h"
#include "Trees/Reglerdaten_Ziel.h"

class CAN_Qztech_Obj;
class wxFileName;

class Morsk_Tree : public myTrees, public Reglerdaten_Ziel
{
public:
    // The controller import's objects of its classes (Trees/Reglerdaten_Ziel.h).
    REGLERDATEN_ZIEL_OBJEKTE
    Gruppe_Obj* Werteplatz() override;
    bool Werteplatz_Massstab() const override { return true; }
    void Werteplatz_benennen(Gruppe_Obj& g, const wxString& name) override;
    bool nimmt_Seitenvorlagen() const override { return true; }
    bool oeffnet_Wurzel() const override { return true; }

    Morsk_Tree(wxWindow* parent, TreeVerwaltung* verwaltung);
    ~Morsk_Tree() override = default;

    // Takes an old controller's file (device 128) without adding items: its
    // data is shown by the touch-display tree. False for every other file and
    // when a description file of the current language cannot be read.
    bool load_Funktionsdaten(DatDatei* dat, const wxString& pfad, int* dat_numb) override;
    // Null when the file was taken, else the failure ("File not found",
    // "invalid File").
    const char* load_Regler(DatDatei* dat, wxFileName& pfad, int* dat_numb);
    // Writes nothing: the touch-display tree keeps the project's data files.
    void save_dat_Files_xml(wxXmlNode*) override {}
    bool has_Symbole() const override { return true; }
    bool takes_Reglerdaten() const override { return true; }
    bool takes_Funktionen() const override { return true; }
    // Controller values and buttons for the function model; data files as the base.
    Objekt* create_Vorlage(const Wert_Vorlage& vorlage) override;

    // Items of one line of the controller's bus-object description file
    // (tab-separated: code, index as four hex digits, lock flag or row, group
    // number, ..., name). `groups` are the import's collecting groups; group
    // number g puts a copy into groups[g - 1].
    void add_Wert_Item(wxString& line, wxString text, int node, int subindex, int dev_id, wxString prefix,
                       wxTreeItemId parent, bool set_text, CAN_Qztech_Obj** out, int dat_numb, int fkt_id);
    void add_Parameter_Group(wxString& line, int node, int subindex, int dev_id, wxString prefix, wxTreeItemId parent,
                             bool with_designation, Gruppe_Obj** groups, int param, int dat_numb, int fkt_id,
                             int fkt_typ);
    void add_Schalter_Item(wxString& line, wxString& text2, int node, int subindex, int dev_id, wxString prefix,
                           wxTreeItemId parent, Gruppe_Obj** groups, void* unbenutzt, int m_typ, int dat_numb,
                           int fkt_id, int fkt_typ);

private:
    wxTreeItemId append(const wxTreeItemId& parent, Objekt* prototyp, int bild);
};
