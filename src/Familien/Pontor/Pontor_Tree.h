#pragma once
#include "Familien/Pontor/Zugang.h"
// The object tree of the interface-device pages (tree index 2): links, text,
// time and date, line, page links and shapes, the 176 values of the two Trell
// buses' data sets, the special objects of the special-designation file, the
// values, parameters and switches of imported controller data and their
// ready-made template groups, and the values of the older devices' function data.
#include "Familien/Pontor/CAN_Pontor_Obj.h"
#include "Familien/Pontor/Pontor_Obj.h"
#include "Trees/Altgeraete_Baum.h"
#include "Trees/Reglerdaten_Baum.h"

class Pontor_Tree : public Reglerdaten_Seitenbaum<Pontor_Tree, Altgeraete_Baum, CAN_Pontor_Obj, Pontor_Obj>
{
public:
    // The controller import's designation values and texts (Trees/Reglerdaten_Ziel.h).
    Objekt* Bezeichnungswert(const Bezeichnungsanfrage& a) override;
    // A value group's label keeps the text's own font.
    Gruppe_Obj* Werteplatz() override;

    // Builds the fixed items; the root is left expanded.
    explicit Pontor_Tree(TreeVerwaltung* verwaltung);
    ~Pontor_Tree() override = default;

    // The touch-display tree keeps the project's data files.
    void save_dat_Files_xml(wxXmlNode*) override {}
    // Interface-device values show a sample text until the page sets one.
    wxString Platzhaltertext() const override { return "XXX"; }
    // Interface-device values and buttons for the function model.
    Objekt* create_Vorlage(const Wert_Vorlage& vorlage) override;

    // One data set of a Trell bus under `parent`: inputs, outputs, speed
    // steps, control outputs and power, 44 values. `quelle` goes into the
    // value codes, `bus` into the designations; data set 2 names its first
    // two branches as network inputs.
    void add_Datensatz_Items(Katalogitem parent, int bus, int quelle, int datensatz);
    // The branch "Spezialobjekte" from the special-designation file; null
    // when the file was read, else the reader's failure text.
    const char* add_Spezialobjekte();

    // Items of one line of the controller's bus-object description file
    // (tab-separated: code, index as four hex digits, lock flag or row, group
    // digit, ..., name). A line too short or without a hex index adds
    // nothing; group digit g puts a copy into groups[g - 1] when there is one.
    void add_Wert_Item(wxString line, wxString text, int node, int subindex, int dev_id, wxString prefix,
                       Katalogitem parent, bool set_text, CAN_Pontor_Obj** out, int dat_numb, int fkt_id);
    void add_Parameter_Group(wxString line, int node, int subindex, int dev_id, wxString prefix, Katalogitem parent,
                             bool with_designation, Gruppe_Obj** groups, int param, int dat_numb, int fkt_id,
                             int fkt_typ);
    void add_Schalter_Item(wxString line, wxString text2, int node, int subindex, int dev_id, wxString prefix,
                           Katalogitem parent, Gruppe_Obj** groups, int m_typ, int dat_numb, int fkt_id, int fkt_typ);

protected:
    Objekt* neuer_Wert(int knoten, int index, int subindex, const wxString& bezeichnung, int sperre, int dev_id,
                       int dat_numb, int fkt_id, int fkt_typ) override;
    wxString get_Baumname() const override { return "Pontor"; }
    const Altgeraete_Regeln& get_Regeln() const override;

private:
    Katalogitem append(const Katalogitem& parent, Objekt* prototyp, int bild);
};
