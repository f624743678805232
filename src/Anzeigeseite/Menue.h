#pragma once
// A menu as a page describes it: its entries with their ids, labels, kinds and
// states, and the command the chosen id runs. The window that shows the page
// makes the toolkit's menu of it and hands the chosen id back.
#include <wx/string.h>
#include <functional>
#include <vector>

class Menue
{
public:
    struct Eintrag
    {
        enum Art
        {
            normal,
            haken,    // a check item
            auswahl,  // a radio item
            trenner
        };
        int id = -1;
        wxString text;
        Art art = normal;
        bool an = true;
        bool gesetzt = false;
        // The entries of its submenu, if it opens one.
        bool mit_Untermenue = false;
        std::vector<Eintrag> untermenue;
    };

    // Runs the command of the chosen id.
    using Befehl = std::function<void(int id)>;

    Menue() = default;
    explicit Menue(Befehl befehl) : befehl(std::move(befehl)) {}

    Eintrag& anhaengen(int id, const wxString& text, Eintrag::Art art = Eintrag::normal);
    Eintrag& anhaengen_Untermenue(int id, const wxString& text, std::vector<Eintrag> untermenue);
    void anhaengen_Trenner();
    void leeren() { eintraege.clear(); }
    size_t anzahl() const { return eintraege.size(); }
    const std::vector<Eintrag>& get_Eintraege() const { return eintraege; }

    // The entry of that id, in the submenus too; separators are not found.
    Eintrag* finde(int id);
    const Eintrag* finde(int id) const;
    // The id of the first entry whose label, without its mnemonics, is `text`;
    // -1 if there is none.
    int finde_id(const wxString& text) const;
    // The label without its mnemonics, as a command that names the entry reads it.
    static wxString Beschriftung(const Eintrag& e);

    void set_an(int id, bool an);
    void set_gesetzt(int id, bool gesetzt);
    bool is_an(int id) const;
    bool is_gesetzt(int id) const;

    void set_Befehl(Befehl b) { befehl = std::move(b); }
    // The user chose the entry: its command runs with the states as they are now.
    void waehle(int id) const
    {
        if (befehl)
            befehl(id);
    }

private:
    std::vector<Eintrag> eintraege;
    Befehl befehl;
};
