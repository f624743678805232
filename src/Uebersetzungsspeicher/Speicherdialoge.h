#pragma once
// What the dialogs of the translation memory share.
class wxDialog;
class wxSizer;

// Ends a dialog's layout: 10 pixels of space, then OK and Cancel under their
// stock labels at the right with 5 pixels below.
void fuege_OK_Abbrechen_an(wxDialog* dlg, wxSizer* haupt);
