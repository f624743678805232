#pragma once
// The pages the page list copied, hidden until they are pasted, and whether
// pages were removed or the project changed since: then the pasted copies
// renew their link texts.
#include <vector>

class Anzeigeseite;

class Seitenablage
{
public:
    std::vector<Anzeigeseite*>& kopierte_Seiten() { return seiten; }
    const std::vector<Anzeigeseite*>& get_kopierte_Seiten() const { return seiten; }
    // Destroys the copies.
    void leeren();
    int get_Links_veraltet() const { return links_veraltet; }
    void set_Links_veraltet(int wert) { links_veraltet = wert; }

private:
    std::vector<Anzeigeseite*> seiten;
    int links_veraltet = 0;
};
