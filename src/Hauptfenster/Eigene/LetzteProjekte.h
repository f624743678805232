#pragma once
// The nine most recently used project files ("file1" newest ... "file9" oldest)
// and their items at the end of a menu (ids wxID_FILE1 .. wxID_FILE9).
#include <wx/defs.h>
#include <wx/string.h>

class wxMenu;

class LetzteProjekte
{
public:
    static constexpr int ANZAHL = 9;
    static constexpr int ERSTE_ID = wxID_FILE1;

    void add_Separator(wxMenu* menu);
    // Appends one item per non-empty slot, in slot order.
    void fill_Menu(wxMenu* menu);
    // Puts the path at the top; its older duplicate goes, free slots close up
    // and a tenth path drops the oldest. Rebuilds the menu's items.
    void add_Projekt(const wxString& pfad, wxMenu* menu);
    // Frees slot k (1..9); the other slots keep their numbers.
    void remove_Eintrag(int k, wxMenu* menu);
    wxString get_Pfad(int k);

private:
    void remove_Items(wxMenu* menu);
};
