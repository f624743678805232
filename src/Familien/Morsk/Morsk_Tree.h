#pragma once
#include "Familien/Morsk/Zugang.h"
// The object tree of the controller pages (tree index 3): the controller
// page's elements, the setup-wizard objects when the setting
// "SETUP_WIZ_QZ" is "1", template groups bound to a controller function and
// the values and switches of imported controller data.
#include "Familien/Morsk/CAN_Qztech_Obj.h"
#include "Familien/Morsk/CAN_Qztech_Text.h"
#include "Trees/myTrees.h"
#include "Trees/Reglerdaten_Baum.h"

class wxFileName;

class Morsk_Tree : public Reglerdaten_Seitenbaum<Morsk_Tree, myTrees, CAN_Qztech_Obj, CAN_Qztech_Text>
{
public:
    // The controller import's designation values and texts (Trees/Reglerdaten_Ziel.h).
    Objekt* Bezeichnungswert(const Bezeichnungsanfrage& a) override;
    bool Werteplatz_Massstab() const override { return true; }

    explicit Morsk_Tree(TreeVerwaltung* verwaltung);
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
    // Controller values and buttons for the function model; data files as the base.
    Objekt* create_Vorlage(const Wert_Vorlage& vorlage) override;

    // Items of one line of the controller's bus-object description file
    // (tab-separated: code, index as four hex digits, lock flag or row, group
    // number, ..., name). `groups` are the import's collecting groups; group
    // number g puts a copy into groups[g - 1].
    void add_Wert_Item(wxString& line, wxString text, int node, int subindex, int dev_id, wxString prefix,
                       Katalogitem parent, bool set_text, CAN_Qztech_Obj** out, int dat_numb, int fkt_id);
    void add_Parameter_Group(wxString& line, int node, int subindex, int dev_id, wxString prefix, Katalogitem parent,
                             bool with_designation, Gruppe_Obj** groups, int param, int dat_numb, int fkt_id,
                             int fkt_typ);
    void add_Schalter_Item(wxString& line, wxString& text2, int node, int subindex, int dev_id, wxString prefix,
                           Katalogitem parent, Gruppe_Obj** groups, int m_typ, int dat_numb, int fkt_id, int fkt_typ);

private:
    Katalogitem append(const Katalogitem& parent, Objekt* prototyp, int bild);
};
