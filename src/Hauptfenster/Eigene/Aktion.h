#pragma once
// The main window's commands, one definition each. An action holds all that
// makes a command: its stable name, its id (shared by its menu item and its
// tool), its label, shortcut, tool picture, tool tip and menu help, its enable
// rules, its kind and its handler. The part of the program that implements a
// command defines its action beside its handler (src/Hauptfenster/Befehle/),
// with a static Aktion_Eintrag, for example
//     const Aktion_Eintrag undo(Aktion("bearbeiten.undo", wxID_UNDO)
//                                   .tipp(wxTRANSLATE("Rückgängig"))
//                                   .bild("tool_undo")
//                                   .frei(Freigabe::KEINE, Freigabe::IMMER)
//                                   .zustand(Befehlszustaende::UNDO)
//                                   .handler(&Bearbeitungsbefehle::undo));
// The menu bar and the tool bar are built from the actions by a plan that names
// them (Aktion_Leisten.h); the main window binds every handler in one loop and
// runs one update-UI pass over the actions; a command without a handler is
// kept disabled.
#include <wx/defs.h>
#include <wx/string.h>
#include <string>
#include <vector>

class Hauptfenster_mein;
class wxCommandEvent;

// When a command's menu item or tool is enabled.
enum class Freigabe
{
    KEINE,          // the command has no such control
    IMMER,          // the situation does not change it
    PROJEKT,        // with an open project
    SEITE,          // with a current page (the page tools)
    EXPORT,         // by its family's export state (enable_export); a menu item also with an open project
    DAT_AUSTAUSCH,  // while the project's function data may be exchanged
};

// What kind of action it is.
enum class Befehlsart
{
    BEFEHL,      // a command: without a handler it stays disabled
    SCHALTER,    // a toggle tool whose state is read where it is used: it needs no handler
    UNTERMENUE,  // a submenu: disabled while none of its items has a handler
};

using Befehlshandler = void (*)(Hauptfenster_mein& fenster, wxCommandEvent& event);

// A handler that calls a method of the main window.
template <auto Methode>
void Befehl_Methode(Hauptfenster_mein& fenster, wxCommandEvent& event)
{
    (fenster.*Methode)(event);
}

// A text of an action: its German parts (marked with wxTRANSLATE where they are
// written), each translated when the menu is built and joined by " - ", then an
// untranslated ending; or a name that every language shows as it stands.
struct Aktionstext
{
    std::vector<const char*> teile;
    const char* anhang = "";
    bool fest = false;

    Aktionstext() = default;
    Aktionstext(const char* text) : teile{text} {}
    Aktionstext(std::vector<const char*> texte, const char* ende = "") : teile(std::move(texte)), anhang(ende) {}
    // A name shown as it is in every language (UTF-8).
    static Aktionstext unuebersetzt(const char* name);

    bool leer() const { return teile.empty(); }
    wxString text() const;
};

struct Aktion
{
    std::string name;                             // stable key, e.g. "dat.pruefen"
    int id = wxID_ANY;                            // wxID_ANY: a submenu the toolkit numbers (no command)
    Aktionstext beschriftung;                     // the menu label
    const char* tastenkuerzel = "";               // e.g. "Ctrl-P", written after a tab
    const char* werkzeugbild = nullptr;           // its tool picture in "res" (without ".png")
    Aktionstext werkzeugtipp;                     // its tool's tip; empty: the label
    Aktionstext werkzeuglabel;                    // the text its tool carries
    Aktionstext menuehilfe;                       // its menu item's help
    Freigabe menuefreigabe = Freigabe::KEINE;     // of its menu item
    Freigabe werkzeugfreigabe = Freigabe::KEINE;  // of its tool
    int regel = -1;                               // update-UI rule of its tool (Befehlszustaende::Regel), -1 none
    Befehlsart art = Befehlsart::BEFEHL;
    bool ankreuzbar = false;                    // a check item and a toggle tool
    bool (*angehakt)(const Aktion&) = nullptr;  // ticked when the menu is built
    const char* einstellung = nullptr;          // offered only while this setting is "1"; null: always
    Befehlshandler ausfuehren = nullptr;        // null: not implemented yet

    Aktion() = default;
    Aktion(std::string name, int id) : name(std::move(name)), id(id) {}

    Aktion& text(Aktionstext t)
    {
        beschriftung = std::move(t);
        return *this;
    }
    Aktion& taste(const char* kuerzel)
    {
        tastenkuerzel = kuerzel;
        return *this;
    }
    Aktion& bild(const char* b)
    {
        werkzeugbild = b;
        return *this;
    }
    Aktion& tipp(Aktionstext t)
    {
        werkzeugtipp = std::move(t);
        return *this;
    }
    Aktion& werkzeugtext(Aktionstext t)
    {
        werkzeuglabel = std::move(t);
        return *this;
    }
    Aktion& hilfe(Aktionstext t)
    {
        menuehilfe = std::move(t);
        return *this;
    }
    Aktion& frei(Freigabe menue, Freigabe werkzeug)
    {
        menuefreigabe = menue;
        werkzeugfreigabe = werkzeug;
        return *this;
    }
    Aktion& zustand(int r)
    {
        regel = r;
        return *this;
    }
    Aktion& als(Befehlsart a)
    {
        art = a;
        return *this;
    }
    Aktion& haken(bool (*bedingung)(const Aktion&) = nullptr)
    {
        ankreuzbar = true;
        angehakt = bedingung;
        return *this;
    }
    Aktion& nur_mit(const char* schalter)
    {
        einstellung = schalter;
        return *this;
    }
    Aktion& handler(Befehlshandler h)
    {
        ausfuehren = h;
        return *this;
    }

    bool hat_Handler() const { return ausfuehren != nullptr || art == Befehlsart::SCHALTER; }
    // The menu label with its shortcut.
    wxString menuetext() const;
    // Its tool's tip: the tip, else the label.
    wxString tooltext() const;
    // Whether its setting lets it be offered.
    bool angeboten() const;

    // The actions with an id, ordered by id.
    static const std::vector<Aktion>& alle();
    // The action of an id; null when there is none.
    static const Aktion* zu_id(int id);
    // The action of a name; null when there is none.
    static const Aktion* zu_name(const std::string& name);
    // The id of a named action (wxID_NONE when there is none).
    static int id_von(const std::string& name);
};

class Aktion_Eintrag
{
public:
    explicit Aktion_Eintrag(const Aktion& aktion);
};

// Actions that follow from another table (one export command per family export,
// say). A source is asked the first time the actions are read, when every static
// table of the program is complete, and again after lies_Aktionsquellen; it adds
// its actions to the list.
using Aktion_Quelle = void (*)(std::vector<Aktion>& aktionen);

class Aktion_Quelle_Eintrag
{
public:
    explicit Aktion_Quelle_Eintrag(Aktion_Quelle quelle);
};

// Lets the sources be asked again at the next read: a window that is being
// made calls it, so that it sees the actions of families registered since
// (while no one holds an action or goes through the actions).
void lies_Aktionsquellen();
