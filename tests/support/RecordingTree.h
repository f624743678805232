#pragma once
// A device tree for the function model's tests: an implementation of ReglerBaum
// (src/Vantrel/ReglerBaum.h) that records every item it is asked for (parent, text,
// image, bold, prototype) and keeps deleted items, marked, so that a test can check
// exactly which items appear, in which order, with which text and image.
#include "Vantrel/ReglerBaum.h"
#include <wx/string.h>
#include <vector>

namespace hvtest {

class RecordingTree : public ReglerBaum
{
public:
    // The id of the root item; appended items get the ids 1, 2, 3, ... in order.
    static constexpr long ROOT = 1000000;

    struct Item
    {
        long id = 0;
        long parent = 0;
        wxString text;
        int image = 0;
        bool bold = false;
        bool has_prototype = false;
        Wert_Vorlage prototype;  // a copy of the prototype handed over (if any)
        bool deleted = false;
    };

    // `placeholder` is the sample text the tree gives its value items (the
    // interface device's tree answers "XXX").
    explicit RecordingTree(bool takes_functions = true, const wxString& placeholder = {})
        : takes_(takes_functions), placeholder_(placeholder)
    {
    }

    // ReglerBaum
    bool takes_Funktionen() const override { return takes_; }
    wxString Platzhaltertext() const override { return placeholder_; }
    Katalogitem get_Root() const override { return id(ROOT); }
    Katalogitem append_Item(const Katalogitem& parent, const wxString& text, int image, bool bold,
                            const Wert_Vorlage* prototype) override;
    bool has_Children(const Katalogitem& item) const override;
    // Marks the item and everything below it deleted.
    void delete_Item(const Katalogitem& item) override;

    // The item of an id and back: each id names a node of its own (every tree
    // alike), which stands for it and carries nothing.
    static Katalogitem id(long n);
    static long nr(const Katalogitem& item);

    // Every item ever appended, deleted ones included, in the order of appending.
    const std::vector<Item>& items() const { return items_; }
    // The item with that id (fails the test and gives a blank item when unknown).
    const Item& item(long id) const;
    // The live children of an item, in order.
    std::vector<const Item*> children(long parent) const;
    std::vector<wxString> child_texts(long parent) const;
    // The first live item with that text below `under` (any depth; ROOT: anywhere);
    // 0 when there is none.
    long find(const wxString& text, long under = ROOT) const;
    // The live item reached from `from` through children with these texts; 0 when a
    // step is missing.
    long find_path(const std::vector<wxString>& texts, long from = ROOT) const;
    // The live items below `from` as an indented outline, one line per item: two
    // blanks per level, the text, " [image]", " *" when bold, and with
    // with_prototypes " {designation}" for items that carry a prototype.
    wxString outline(long from = ROOT, bool with_prototypes = false) const;
    // Number of live items (root not counted).
    size_t live_count() const;

private:
    void outline_into(wxString& out, long parent, int depth, bool with_prototypes) const;
    bool takes_;
    wxString placeholder_;
    std::vector<Item> items_;
};

}  // namespace hvtest
