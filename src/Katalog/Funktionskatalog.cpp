#include "Katalog/Funktionskatalog.h"
#include <algorithm>

size_t Katalogknoten::get_Platz() const
{
    if (!eltern)
        return 0;
    for (size_t i = 0; i < eltern->kinder.size(); ++i)
        if (eltern->kinder[i].get() == this)
            return i;
    return 0;
}

Funktionskatalog::~Funktionskatalog() = default;

Katalogknoten* Funktionskatalog::setze_Wurzel(const wxString& text, int bild, int bild_ausgewaehlt, wxClientData* daten)
{
    leere();
    wurzel = std::make_unique<Katalogknoten>();
    wurzel->text = text;
    wurzel->bilder[Katalogknoten::NORMAL] = bild;
    wurzel->bilder[Katalogknoten::AUSGEWAEHLT] = bild_ausgewaehlt;
    wurzel->daten.reset(daten);
    for (Katalogbeobachter* b : beobachter)
        b->Wurzel_neu(*wurzel);
    return wurzel.get();
}

Katalogknoten* Funktionskatalog::haenge_an(Katalogknoten* eltern, const wxString& text, int bild, int bild_ausgewaehlt,
                                           wxClientData* daten)
{
    if (!eltern) {
        delete daten;
        return nullptr;
    }
    auto k = std::make_unique<Katalogknoten>();
    k->text = text;
    k->bilder[Katalogknoten::NORMAL] = bild;
    k->bilder[Katalogknoten::AUSGEWAEHLT] = bild_ausgewaehlt;
    k->daten.reset(daten);
    k->eltern = eltern;
    Katalogknoten* neu = k.get();
    eltern->kinder.push_back(std::move(k));
    for (Katalogbeobachter* b : beobachter)
        b->angehaengt(*neu);
    return neu;
}

void Funktionskatalog::entferne(Katalogknoten* k)
{
    if (!k)
        return;
    for (Katalogbeobachter* b : beobachter)
        b->entfernt(*k);
    if (k == wurzel.get()) {
        wurzel.reset();
        return;
    }
    auto& geschwister = k->eltern->kinder;
    geschwister.erase(std::find_if(geschwister.begin(), geschwister.end(),
                                   [k](const std::unique_ptr<Katalogknoten>& p) { return p.get() == k; }));
}

void Funktionskatalog::entferne_Kinder(Katalogknoten* k)
{
    if (!k)
        return;
    while (!k->kinder.empty())
        entferne(k->kinder.back().get());
}

void Funktionskatalog::leere()
{
    entferne(wurzel.get());
}

void Funktionskatalog::setze_Text(Katalogknoten& k, const wxString& text)
{
    k.text = text;
    for (Katalogbeobachter* b : beobachter)
        b->geaendert(k);
}

void Funktionskatalog::setze_Bild(Katalogknoten& k, int bild, Katalogknoten::Bildart art)
{
    k.bilder[art] = bild;
    for (Katalogbeobachter* b : beobachter)
        b->geaendert(k);
}

void Funktionskatalog::setze_fett(Katalogknoten& k, bool fett)
{
    k.fett = fett;
    for (Katalogbeobachter* b : beobachter)
        b->geaendert(k);
}

void Funktionskatalog::setze_offen(Katalogknoten& k, bool offen)
{
    k.offen = offen;
    for (Katalogbeobachter* b : beobachter)
        b->geoeffnet(k, offen);
}

void Funktionskatalog::setze_Daten(Katalogknoten& k, wxClientData* daten)
{
    if (k.daten.get() != daten)
        k.daten.reset(daten);
    for (Katalogbeobachter* b : beobachter)
        b->geaendert(k);
}

size_t Funktionskatalog::zaehle(const Katalogknoten& k, bool rekursiv) const
{
    if (!rekursiv)
        return k.kinder.size();
    size_t n = 0;
    jeder_Knoten(k, [&n](const Katalogknoten&) { ++n; });
    return n;
}

size_t Funktionskatalog::get_Anzahl() const
{
    return wurzel ? 1 + zaehle(*wurzel) : 0;
}

bool Funktionskatalog::enthaelt(const Katalogknoten* k) const
{
    while (k && k->eltern)
        k = k->eltern;
    return k && k == wurzel.get();
}

void Funktionskatalog::beobachte(Katalogbeobachter* b)
{
    if (b && std::find(beobachter.begin(), beobachter.end(), b) == beobachter.end())
        beobachter.push_back(b);
}

void Funktionskatalog::vergiss(Katalogbeobachter* b)
{
    beobachter.erase(std::remove(beobachter.begin(), beobachter.end(), b), beobachter.end());
}
