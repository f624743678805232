#pragma once
// The main window's drop target: project files dropped anywhere on the window
// but a page go to the application, which opens them. While a modal dialog is
// open nothing is taken, and the pointer shows it.
#include <wx/dnd.h>

class Hauptfenster_mein_DropTarget : public wxFileDropTarget
{
public:
    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& namen) override;
};
