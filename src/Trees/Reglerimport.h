#pragma once
// The state of one controller data import and its sections (used by
// Reglerdaten_Import.cpp and the function loop in Reglerdaten_Funktionen.cpp).
#include "DalvinDatDatei/EepromLayout.h"
#include "Trees/Reglerdaten_Import.h"
#include <wx/treebase.h>
#include <array>
#include <memory>
#include <string>
#include <vector>

class DatEeprom;
class Objekt;
class Gruppe_Obj;
class Lirvo_Tree;
class Pontor_Tree;
class Morsk_Tree;
class WiringPlan;

using Ids = std::array<wxTreeItemId, Anzahl_Types>;
// The prototype each tree stored for its last value item (not owned).
using Prototypen = std::array<Objekt*, Anzahl_Types>;

// The five value groups of one function, per tree (touch, interface device,
// controller), slot k at index k - 1.
struct Werteplaetze
{
    Gruppe_Obj* g[Anzahl_Types][5] = {};
};

// The common record head of the bus sections.
struct Bussatz
{
    int adresse = -1;
    int gruppe = 0, index = 0, nummer = 0, art = 0;
};

constexpr int ANZAHL_FKT_LISTEN = 46;  // list 0 and the function kinds 1 to 45

class Reglerimport
{
public:
    Reglerimport(const Reglerdaten_Auftrag& auftrag, std::string& liste);
    // Throws the failure text.
    void lauf();

private:
    void import_Festregler();
    void listen_lesen();
    void benutzer_lesen();
    void eingaenge();
    void can_Bus();
    void funktionen();
    void benutzer_Einstellungen_Version();
    void ausgaenge();

    // ---- the function loop ----
    struct Funktion
    {
        int i = 0, art = 0, fkt_id = 0, adresse = -1;
        wxString bez, name, kk;
        Ids F, IN, PAR, OUT;
        Werteplaetze plaetze;
        wxString platzname[5];
    };
    void funktion(Funktion& f);
    int feld(const Funktion& f, int offset, int typ = 0) const;
    void parameterscan(Funktion& f, const wxString& schluessel, const Ids& eltern, int grenze = -1);
    void eingabescan(Funktion& f, int ziffer, const Ids& eltern);
    void art_1(Funktion& f);
    void art_2_bis_14(Funktion& f);
    // Kinds 15 to 42 (Reglerdaten_Arten.cpp).
    // An input line as offered for its input record's source byte: false when
    // it is not offered; a line whose input is not connected gets lock digit 0.
    static bool eingabe_anbieten(wxString& zeile, int quelle);
    void satz_Eingabescan(Funktion& f, int haupt, int spaet, const wxString& ersatz);
    void art_15(Funktion& f);
    void zeitprogramme(Funktion& f, int k);
    void art_16_bis_25(Funktion& f);
    void art_22(Funktion& f);
    void art_23(Funktion& f);
    void art_27_bis_42(Funktion& f);
    void art_27(Funktion& f);
    void art_42(Funktion& f);
    void ausgaenge_und_Schalter(Funktion& f);
    void werteplaetze_anbieten(Funktion& f);
    // The page templates of the kind ("Vorlagen/<kk>_..._<n>.xml" in memory), bound to the function.
    void vorlagen(Funktion& f);
    void seitenvorlagen(Funktion& f);

    // ---- reading ----
    int adresse(int art, int index) const;
    // A field of a record; 0 outside the record or the image.
    int lies(int adr, int offset, int typ, int satzgroesse) const;
    Bussatz bussatz(int art, int index, int satzgroesse) const;
    wxString benutzer(int index) const;
    const wxString* erste(int liste, const wxString& schluessel) const;
    static wxString label(const wxString& zeile, const wxString& schluessel);
    wxString suche_Label(int liste, const wxString& schluessel) const;
    static wxString mit_Nummer(wxString bez, int nummer);
    // The designation count of a bus section; throws "Error #AusBezeichner".
    int anzahl(int liste, const wxString& zaehlschluessel, size_t pos, bool dezimal) const;

    // ---- trees and listing ----
    void schreibe(const wxString& text);
    Ids anhaengen(const Ids& eltern, const wxString& text, int bild, bool fett, Objekt* vorlage = nullptr);
    void bezeichnung_Items(const wxString& bez, const Ids& ids);
    void wert_Items(const wxString& zeile, const wxString& bez, int subindex, const Ids& eltern, bool flag,
                    Prototypen& aus);
    wxString listingname(const wxString& name) const;
    void parameter_Items(const wxString& zeile, int subindex, const wxString& name, const Ids& eltern,
                         Werteplaetze* plaetze, int instanz, int fkt_id, int art);
    void schalter_Items(const wxString& zeile, const wxString& text2, int subindex, const wxString& name,
                        const Ids& eltern, Werteplaetze* plaetze, int typ, int fkt_id, int art);
    void setze_Objekte(const Ids& ids, const Prototypen& werte, const Prototypen& bezeichnungen);
    void wertcode(const wxString& code, const wxString& bez, int subindex, const Ids& eltern, bool flag,
                  Prototypen& aus);
    // The value items of a record node: stamm "_01", "_00", spez "_SPEZ_00"
    // (with the special-items flag, when spez is given), stamm "_BEZ_00".
    void wert_Satz(const Ids& satz, const wxString& stamm, const wxString& spez, int subindex, const wxString& bez);
    Ids satzknoten(const Ids& kopf, int n, const wxString& bez, int bild);

    const Reglerdaten_Auftrag& auftrag;
    DatDatei& dat;
    const DatEeprom& bild;
    std::string& liste;
    myTrees* baeume[Anzahl_Types] = {};
    Lirvo_Tree* lirvo = nullptr;
    Morsk_Tree* morsk = nullptr;
    Pontor_Tree* pontor = nullptr;
    int dev_id = 0, modell = 0, version = 0, knoten = 0, dat_numb = -1;
    uint8_t bloecke[EEPROM_BLOCKANZAHLEN] = {};
    wxString voll;
    bool spezial = false;
    Ids wurzel;
    std::vector<wxString> bezeichner[11];
    std::vector<wxString> wertvorlagen[ANZAHL_FKT_LISTEN];
    std::vector<wxString> benutzerbezeichnungen;
    // The terminal wiring plan of devices 135 and 136 while "d_a_p" is "1"; null otherwise.
    std::unique_ptr<WiringPlan> plan;
    void plan_anbieten();
};
