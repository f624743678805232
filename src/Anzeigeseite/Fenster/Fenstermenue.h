#pragma once
// The toolkit's menu of a menu a page describes.
#include <memory>

class Menue;
class wxMenu;

// The entries of `menue` in their order, kinds and states. When the toolkit
// reports an entry chosen, a check item's new state goes back into `menue`
// and the id to its command; `menue` must outlive the toolkit's menu.
std::unique_ptr<wxMenu> mache_Fenstermenue(Menue& menue);

// Removes all entries of the toolkit's menu, its submenus with them.
void leere_Fenstermenue(wxMenu& menue);
