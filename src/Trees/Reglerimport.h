#pragma once
// The state of one controller data import and its sections (used by
// Reglerdaten_Import.cpp and the function loop in Reglerdaten_Funktionen.cpp).
#include "DalvinDatDatei/EepromLayout.h"
#include "Trees/Baumregister.h"
#include "Katalog/Katalogitem.h"
#include <array>
#include <memory>
#include <string>
#include <vector>

class DatEeprom;
class Objekt;
class Gruppe_Obj;
class Reglerdaten_Ziel;
struct Reglerdaten_Stand;
class WiringPlan;
struct Reglerdaten_Auftrag;

using Ids = Baumfeld<Katalogitem>;
// The prototype each tree stored for its last value item (not owned).
using Prototypen = Baumfeld<Objekt*>;

// The five value groups of one function, per tree (touch, interface device,
// controller), slot k at index k - 1.
struct Werteplaetze
{
    Baumfeld<std::array<Gruppe_Obj*, 5>> g;
};

// The common record head of the bus sections.
struct Bussatz
{
    int adresse = -1;
    int gruppe = 0, index = 0, nummer = 0, art = 0;
};

// How a bus record finds its designation: list, count key and position, key form.
struct Bezeichnerform
{
    int liste;
    wxString zaehl;   // count key
    size_t pos;       // count position
    bool dezimal;     // two decimal digits, else one hex digit
    wxString format;  // designation key from group and index
};

constexpr int ANZAHL_FKT_LISTEN = 46;  // list 0 and the function kinds 1 to 45

class Reglerimport
{
public:
    Reglerimport(const Reglerdaten_Auftrag& auftrag, std::string& liste);
    // Throws the failure text.
    void lauf();
    // Whether the failure thrown has been shown to the user already.
    bool gemeldet() const { return fehler_gemeldet; }
    // What the function model said of a file it could not show (empty: nothing).
    const wxString& modellhinweis() const { return hinweis; }

private:
    void import_Festregler();
    void listen_lesen();
    void benutzer_lesen();
    void eingaenge();
    void can_Bus();
    void funktionen();
    void benutzer_Einstellungen_Version();
    void ausgaenge();

    // ---- M-Bus, Modbus, KNX and Trell bus; fixed and system values (Reglerdaten_Bus.cpp) ----
    void busse();
    // One used bus record: listing line, designation, node, values.
    void bus_Satz(const Ids& kopf, int i, const Bussatz& s, const Bezeichnerform* form, const char* zeile,
                  const wxString& stamm, const wxString& spez);
    wxString bus_Bezeichnung(const Bezeichnerform& form, const Bussatz& s) const;
    void fixwerte();
    void systemwerte();

    // ---- Mirsa devices (Reglerdaten_Mirsa.cpp) ----
    struct Mirsa
    {
        int i = 0, typ = 0, fkt_id = 0, adresse = -1, basis = 0;
        wxString bez, name, tt;
        Ids D, E, P, O;
    };
    void mirsa_Geraete();
    void mirsa_Variablen(const Mirsa& m);
    void mirsa_Sensoren(const Mirsa& m);
    void mirsa_Kanaele(const Mirsa& m);
    void mirsa_Zeile(const Mirsa& m, const wxString& zeile, const Ids& eltern, const wxString& name);

    // ---- shared by the device-like sections ----
    // The designation value (index 0x280F) of a function or Mirsa device under its item.
    void bezeichnungswert(const Ids& F, const wxString& bez, int subindex, const wxString& simple, int fkt_id,
                          int art);
    // Input variables from list `liste`: every line with code + "_" consumes one 11-byte source
    // record from `basis`.
    void eingangsvariablen(int liste, const wxString& code, int ziffer, int adr, int basis, int satzgroesse, int subindex,
                           const wxString& name, const Ids& eltern, Werteplaetze* plaetze, int fkt_id, int art);
    // Inputs and Mirsa sensors: false when the designation file has no count for the kind.
    struct Eingangsdaten
    {
        int typ = 0, groesse = 0, code = 0, gruppe = 0, index = 0, nummer = 0;
        int wahl = -1;  // key selector in place of the group; -1: the group
    };
    bool eingangsbezeichnung(const Eingangsdaten& e, wxString& bez) const;
    // Outputs and Mirsa channels; throws "Error #AusBezeichner" without a count.
    wxString ausgangsbezeichnung(int art, int gruppe, int index, int nummer) const;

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
    // it is not offered (its flag, the hex digit at `flagstelle` after the
    // code's stem, is 0); a line whose input is not connected gets lock digit 0.
    // The stem "FKT_IN_kk_" puts the flag at 10.
    static bool eingabe_anbieten(wxString& zeile, int quelle, size_t flagstelle = 10);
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
    // The designation count of a bus section; throws `fehler`.
    int anzahl(int liste, const wxString& zaehlschluessel, size_t pos, bool dezimal,
               const char* fehler = "Error #AusBezeichner") const;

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
    Baumliste baeume;
    // The trees of the families that take the import's objects, by tree index.
    Baumfeld<Reglerdaten_Ziel*> ziele;
    Reglerdaten_Stand stand() const;
    int dev_id = 0, modell = 0, version = 0, knoten = 0, dat_numb = -1;
    uint8_t bloecke[EEPROM_BLOCKANZAHLEN] = {};
    wxString voll;
    bool spezial = false;
    bool fehler_gemeldet = false;
    wxString hinweis;
    Ids wurzel;
    std::vector<wxString> bezeichner[11];
    std::vector<wxString> wertvorlagen[ANZAHL_FKT_LISTEN];
    std::vector<wxString> benutzerbezeichnungen;
    // The terminal wiring plan of devices 135 and 136 while "d_a_p" is "1"; null otherwise.
    std::unique_ptr<WiringPlan> plan;
    void plan_anbieten();
};

inline const Bezeichnerform Bezeichner_CANDE{3, "CANDE_Anzahl_Bez", 17, false, "CANDE_%i_%02d"};
inline const Bezeichnerform Bezeichner_CANAE{4, "CANAE_Anzahl_Bez", 17, true, "CANAE_%02d_%02d"};
inline const Bezeichnerform Bezeichner_NWDIG{9, "NWDIG_Anzahl_Bez", 17, false, "NWDIG_%02d_%02d"};
inline const Bezeichnerform Bezeichner_NWANA{8, "NWANA_Anzahl_Bez", 17, true, "NWANA_%02d_%02d"};
inline const Bezeichnerform Bezeichner_NWAllg{10, "NWAllg_Anzahl_Bez", 18, true, "NWAllg_%02d_%02d"};
