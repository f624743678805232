#pragma once
#include "Familien/Lirvo/Zugang.h"
// The object tree of the touch-display pages (tree index 0): fixed items
// (texts, shapes, pictures, the device's internal data), the special objects
// of the program's special-designation file, template groups bound to a
// controller function, and the items of imported function data.
#include "Familien/Lirvo/CAN_Obj.h"
#include "Familien/Lirvo/CAN_Text.h"
#include "Trees/myTrees.h"
#include "Trees/Reglerdaten_Baum.h"
#include <vector>

class wxFileName;

class Lirvo_Tree : public Reglerdaten_Seitenbaum<Lirvo_Tree, myTrees, CAN_Obj, CAN_Text>
{
public:
    // The controller import's designation values and texts (Trees/Reglerdaten_Ziel.h).
    Objekt* Bezeichnungswert(const Bezeichnungsanfrage& a) override;
    // A touch text the tree builds carries Seitentyp 1 until a page places it.
    static CAN_Text* neuer_Text(const wxString& name) { return new CAN_Text(name, 1); }
    bool Werteplatz_Massstab() const override { return true; }
    bool fuehrt_Geraeteliste() const override { return true; }

    explicit Lirvo_Tree(TreeVerwaltung* verwaltung);
    ~Lirvo_Tree() override = default;

    // Hands an older device's function data to the loaders below in turn;
    // true when one of them took the file.
    bool load_Funktionsdaten(DatDatei* dat, const wxString& pfad, int* dat_numb) override;

    // The loaders of the older devices. Each opens the two description files,
    // takes the files of its own device ids, appends a data-file item with its
    // branches under the root and returns null; otherwise it returns a
    // failure text ("invalid File" for another device, "File not found" when
    // a description file is missing, "Error" for image bytes that do not
    // read). What was appended before a failure stays.
    const char* load_Regler(DatDatei* dat, wxFileName& pfad, int* dat_numb);
    const char* load_IO_Modul(DatDatei* dat, wxFileName& pfad, int* dat_numb);
    const char* load_Buskonverter(DatDatei* dat, wxFileName& pfad, int* dat_numb);
    const char* load_Energiezaehler(DatDatei* dat, wxFileName& pfad, int* dat_numb);
    // The stems of the description files of the user interface language
    // ("Fkt_Bez_de", "Can_Objekte2_de" until the tree manager names others).
    void set_Definitionsdateien(const wxString& fkt_bez, const wxString& can_objekte) override;
    // Touch values and buttons for the function model; data files as the base.
    Objekt* create_Vorlage(const Wert_Vorlage& vorlage) override;

    // Adds the branch "Spezialobjekte" from the special-designation file in
    // the data directory. Null when the file was read (with or without
    // special objects), else the reader's failure text.
    const char* add_Spezialobjekte();

    // Items of one line of the bus-object definition file (tab-separated:
    // code, index, lock flag or row, group number, ..., name).
    void add_Wert_Item(wxString line, wxString text, int node, int subindex, int dev_id,
                       wxString prefix, Katalogitem parent, bool set_text, CAN_Obj** out,
                       int dat_numb, int fkt_id);
    void add_Parameter_Group(wxString line, int node, int subindex, int dev_id, wxString prefix,
                             Katalogitem parent, bool with_designation, Gruppe_Obj** groups,
                             int param, int dat_numb, int fkt_id, int fkt_typ);
    void add_Schalter_Item(wxString line, wxString text2, int node, int subindex, int dev_id,
                           wxString prefix, Katalogitem parent, Gruppe_Obj** groups, int m_typ,
                           int dat_numb, int fkt_id, int fkt_typ);

    // The item text of a template location (see add_Gruppen_Items).
    static wxString Vorlagentext(const wxString& location);

private:
    friend class Altgeraet_Lader;
    wxString fkt_bez_datei = "Fkt_Bez_de";
    wxString can_objekte_datei = "Can_Objekte2_de";
    Katalogitem append(const Katalogitem& parent, Objekt* prototyp, int bild);
};

