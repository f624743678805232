#pragma once
// Base of the device object trees. A tree is the function data of one tree
// index held in its catalogue (Katalog/Funktionskatalog.h), no window: every
// item carries a prototype object as its data (a loaded function-data file a
// datObjekt, a controller function a fktObjekt); each device family fills its
// own tree in its subclass. The items are reached by the calls a tree control
// offers for its own, a Katalogitem naming a catalogue node, so that the
// loaders read as before; a tree control shows it
// (Trees/Fenster/Baumansicht.h). The base implements the function model's view
// of a tree (ReglerBaum), so the controller data import can add items to any
// tree.
#include "Katalog/Funktionskatalog.h"
#include "Katalog/Katalogitem.h"
#include "Vantrel/ReglerBaum.h"
#include <unordered_set>
#include <vector>

class TreeVerwaltung;
class DatDatei;
class Objekt;
class Gruppe_Obj;
class CAN_attributes;
class wxXmlNode;
class datObjekt;

class myTrees : public ReglerBaum
{
public:
    // An empty tree with an empty device-id list.
    explicit myTrees(TreeVerwaltung* verwaltung);
    ~myTrees() override;
    myTrees(const myTrees&) = delete;
    myTrees& operator=(const myTrees&) = delete;

    Funktionskatalog& get_Katalog() { return funktionskatalog; }
    const Funktionskatalog& get_Katalog() const { return funktionskatalog; }
    // An item and the catalogue node it names.
    static Katalogknoten* knoten(const Katalogitem& item) { return item.get_Knoten(); }
    static Katalogitem item(const Katalogknoten* k) { return Katalogitem(const_cast<Katalogknoten*>(k)); }

    // ---- the items, as a tree control offers its own ----
    Katalogitem AddRoot(const wxString& text, int bild = -1, int bild_ausgewaehlt = -1, Objekt* daten = nullptr);
    Katalogitem GetRootItem() const { return item(funktionskatalog.get_Wurzel()); }
    Katalogitem AppendItem(const Katalogitem& eltern, const wxString& text, int bild = -1, int bild_ausgewaehlt = -1,
                           Objekt* daten = nullptr);
    void Delete(const Katalogitem& item) { funktionskatalog.entferne(knoten(item)); }
    void DeleteChildren(const Katalogitem& item) { funktionskatalog.entferne_Kinder(knoten(item)); }
    void DeleteAllItems() { funktionskatalog.leere(); }
    wxString GetItemText(const Katalogitem& item) const;
    void SetItemText(const Katalogitem& item, const wxString& text);
    int GetItemImage(const Katalogitem& item, Katalogknoten::Bildart art = Katalogknoten::NORMAL) const;
    void SetItemImage(const Katalogitem& item, int bild, Katalogknoten::Bildart art = Katalogknoten::NORMAL);
    // The item's prototype (owned by the item); SetItemData deletes what it held.
    Objekt* GetItemData(const Katalogitem& item) const;
    void SetItemData(const Katalogitem& item, Objekt* daten);
    void SetItemBold(const Katalogitem& item, bool fett = true);
    bool IsBold(const Katalogitem& item) const;
    void Expand(const Katalogitem& item);
    void Collapse(const Katalogitem& item);
    bool IsExpanded(const Katalogitem& item) const;
    bool ItemHasChildren(const Katalogitem& item) const;
    size_t GetChildrenCount(const Katalogitem& item, bool rekursiv = true) const;
    unsigned GetCount() const { return unsigned(funktionskatalog.get_Anzahl()); }
    Katalogitem GetItemParent(const Katalogitem& item) const;
    Katalogitem GetFirstChild(const Katalogitem& item, Kinderlauf& lauf) const;
    Katalogitem GetNextChild(const Katalogitem& item, Kinderlauf& lauf) const;
    Katalogitem GetLastChild(const Katalogitem& item) const;
    Katalogitem GetNextSibling(const Katalogitem& item) const;
    Katalogitem GetPrevSibling(const Katalogitem& item) const;

    // The names of the pictures its items number (Trees/Baumbilder.h), `anzahl`
    // of them; null: the pictures every tree shares (TreeVerwaltung::Symbolnamen).
    virtual const char* const* get_Bildnamen(int* anzahl) const { return nullptr; }

    // ---- what the families override ----
    // Takes a loaded function-data file into the tree; true when the tree
    // handles the file's device itself.
    virtual bool load_Funktionsdaten(DatDatei* dat, const wxString& pfad, int* dat_numb);
    // Writes the loaded function-data files as children "dat_File_0" ("Datei",
    // "dat_numb", "dev_id") of the element: one per top-level datObjekt item.
    virtual void save_dat_Files_xml(wxXmlNode* element);
    virtual bool has_Symbole() const { return false; }
    virtual bool takes_Reglerdaten() const { return false; }
    bool takes_Funktionen() const override { return false; }
    // The tree's prototype for an item handed in by the function model; the
    // base makes the datObjekt of a data file and nothing else.
    virtual Objekt* create_Vorlage(const Wert_Vorlage& vorlage);
    // The stems of the description files of the user interface language, for
    // a tree that reads them; the others ignore them.
    virtual void set_Definitionsdateien(const wxString& fkt_bez, const wxString& can_objekte) {}

    // ---- ReglerBaum ----
    Katalogitem get_Root() const override { return GetRootItem(); }
    Katalogitem append_Item(const Katalogitem& eltern, const wxString& text, int bild, bool fett,
                            const Wert_Vorlage* vorlage) override;
    bool has_Children(const Katalogitem& item) const override { return ItemHasChildren(item); }
    void delete_Item(const Katalogitem& item) override { Delete(item); }

    // ---- shared helpers ----
    // True when the device-id list holds the id; not strict: also when both
    // belong to the current controller generation.
    bool has_Device(int dev_id, bool strict) const;
    void add_Device(int dev_id) { device_ids.push_back(dev_id); }
    const std::vector<int>& get_Devices() const { return device_ids; }
    void set_Devices(std::vector<int> ids) { device_ids = std::move(ids); }
    TreeVerwaltung* get_Verwaltung() const { return verwaltung; }
    const wxString& get_Spez_Bez_Datei() const { return spez_bez_datei; }
    // The item's prototype (null when none); the same as GetItemData.
    Objekt* get_Objekt(const Katalogitem& item) const { return GetItemData(item); }
    // The top-level datObjekt items under the root, in tree order.
    std::vector<Katalogitem> get_dat_Items() const;
    // A top-level data-file item whose file name (last path component) matches.
    bool has_dat_Datei(const wxString& dateiname) const;
    // Binds a template group's objects to a controller function (Vorlagenbindung.h)
    // and adds the group under `parent` with the text of its location
    // ("x_Name.xml"); the tree owns the group. A null group adds nothing.
    void add_Gruppen_Items(Gruppe_Obj* group, const wxString& location, Katalogitem parent, int dat_numb,
                           int can_knoten, int can_subindex, int fkt_id, int fkt_typ, int dev_id);

private:
    Funktionskatalog funktionskatalog;
    std::vector<int> device_ids;
    TreeVerwaltung* verwaltung;
    wxString spez_bez_datei = "Spez_Bez.txt";
};

// What a tree holds at one moment: its items and its device-id list. Taking a
// function-data file in that fails partway puts the tree back to it, whatever
// the loader had added by then. Items of the tree are not deleted in between.
class Baumstand
{
public:
    explicit Baumstand(myTrees& baum);
    // Deletes every item added since (with its children) and restores the
    // device-id list.
    void zuruecksetzen();

private:
    void loesche_neue(const Katalogitem& eltern);

    myTrees& baum;
    std::unordered_set<Katalogitem> items;
    std::vector<int> geraete;
};

// True for the device ids of the current controller generation.
bool ist_Reglergeneration(int dev_id);

// Hex helpers of the description-file readers: false (value unchanged) for a
// character that is no hex digit, or a text shorter than two characters.
bool parse_hex_digit(wxUniChar c, int* wert);
bool parse_hex_byte(const wxString& text, int* wert);
