#pragma once
// The function data exchange dialog: warns that the exchange changes objects
// and cannot be undone, and lets the user pick which loaded file of the same
// device the new one replaces. The caller fills the question and the choice
// and reads the selection.
#include "Dialoge/Generiert/update_dat.h"

class Myupdate_dat : public update_dat
{
public:
    explicit Myupdate_dat(wxWindow* parent);
};
