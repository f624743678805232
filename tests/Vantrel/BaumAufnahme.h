#pragma once
#include "Vantrel/ReglerBaum.h"
#include <gtest/gtest.h>
#include <vector>

// A device tree that records every item the function model appends: parent, text,
// image, bold flag and prototype description. Removed items stay recorded, marked.
class BaumAufnahme : public ReglerBaum
{
public:
    struct Item
    {
        long eltern;
        wxString text;
        int bild;
        bool fett;
        bool hat_vorlage;
        Wert_Vorlage vorlage;
        bool geloescht = false;
    };
    static constexpr long WURZEL = 1000;

    explicit BaumAufnahme(bool nimmt_funktionen) : nimmt(nimmt_funktionen) {}
    bool takes_Funktionen() const override { return nimmt; }
    wxTreeItemId get_Root() const override { return id(WURZEL); }
    wxTreeItemId append_Item(const wxTreeItemId& e, const wxString& t, int b, bool f, const Wert_Vorlage* v) override
    {
        items.push_back({nr(e), t, b, f, v != nullptr, v ? *v : Wert_Vorlage()});
        return id(static_cast<long>(items.size()));
    }
    bool has_Children(const wxTreeItemId& i) const override
    {
        for (const Item& it : items)
            if (it.eltern == nr(i) && !it.geloescht)
                return true;
        return false;
    }
    void delete_Item(const wxTreeItemId& i) override { loesche(nr(i)); }

    // The live subtree below an item, one line per item: two blanks per level, the
    // text, the image in brackets and " bold" for bold items.
    std::vector<wxString> zeilen(long eltern = WURZEL, const wxString& einzug = wxString()) const
    {
        std::vector<wxString> z;
        for (size_t i = 0; i < items.size(); ++i) {
            const Item& it = items[i];
            if (it.eltern != eltern || it.geloescht)
                continue;
            z.push_back(einzug + it.text + wxString::Format(" [%d]", it.bild) + (it.fett ? " bold" : ""));
            for (const wxString& k : zeilen(static_cast<long>(i + 1), einzug + "  "))
                z.push_back(k);
        }
        return z;
    }
    // The live item with that text below the parent (any parent when 0).
    const Item& item(const wxString& text, long eltern = 0) const
    {
        static const Item leer{};
        const long n = finde(text, eltern);
        return n ? items[static_cast<size_t>(n - 1)] : leer;
    }
    long finde(const wxString& text, long eltern = 0) const
    {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].text == text && !items[i].geloescht && (eltern == 0 || items[i].eltern == eltern))
                return static_cast<long>(i + 1);
        ADD_FAILURE() << "no item " << text;
        return 0;
    }

    static wxTreeItemId id(long n) { return wxTreeItemId(reinterpret_cast<void*>(n)); }
    static long nr(const wxTreeItemId& i) { return reinterpret_cast<long>(i.GetID()); }

    std::vector<Item> items;

private:
    void loesche(long n)
    {
        if (n < 1 || n > static_cast<long>(items.size()))
            return;
        items[static_cast<size_t>(n - 1)].geloescht = true;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].eltern == n && !items[i].geloescht)
                loesche(static_cast<long>(i + 1));
    }
    bool nimmt;
};
