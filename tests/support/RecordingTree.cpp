/*
 * Keeps the items a function model appends in one vector, where the item with id n sits at index n
 * - 1, and answers the tests' questions from it. The model only sees Katalogitem handles; id() and
 * nr() translate between these and the numbers through two static maps that all trees share.
 * Deletion sets a flag and leaves the entry in place. The searches and the outline go through
 * children(), which leaves out deleted items.
 */
#include "support/RecordingTree.h"
#include "Katalog/Funktionskatalog.h"
#include <gtest/gtest.h>
#include <map>
#include <unordered_map>

namespace hvtest {

namespace {
// A std::map keeps its elements at the same address when others are added. The handles and the
// reverse map hold pointers to these nodes, so a container that moves its elements would break
// both.
std::map<long, Katalogknoten>& knoten_der_ids()
{
    static std::map<long, Katalogknoten> knoten;
    return knoten;
}
std::unordered_map<const Katalogknoten*, long>& ids_der_knoten()
{
    static std::unordered_map<const Katalogknoten*, long> ids;
    return ids;
}
}  // namespace

Katalogitem RecordingTree::id(long n)
{
    // The first use of a number creates its node; later uses find the same one, so equal numbers
    // give handles to the same node.
    Katalogknoten& k = knoten_der_ids()[n];
    ids_der_knoten()[&k] = n;
    return Katalogitem(&k);
}

long RecordingTree::nr(const Katalogitem& item)
{
    const auto it = ids_der_knoten().find(item.get_Knoten());
    // 0 means unknown, as appended items count from 1.
    return it != ids_der_knoten().end() ? it->second : 0;
}

Katalogitem RecordingTree::append_Item(const Katalogitem& parent, const wxString& text, int image, bool bold,
                                       const Wert_Vorlage* prototype)
{
    const long p = nr(parent);
    EXPECT_TRUE(p == ROOT || (p >= 1 && static_cast<size_t>(p) <= items_.size()))
        << "append_Item under an unknown parent " << p;
    // The expectation above only records a failure and goes on, so the range is tested again
    // before indexing. ROOT has no entry in items_. An item with an unknown parent is still
    // appended.
    if (p != ROOT && p >= 1 && static_cast<size_t>(p) <= items_.size()) {
        EXPECT_FALSE(items_[static_cast<size_t>(p - 1)].deleted) << "append_Item under a deleted item";
    }
    Item it;
    it.id = static_cast<long>(items_.size()) + 1;
    it.parent = p;
    it.text = text;
    it.image = image;
    it.bold = bold;
    it.has_prototype = prototype != nullptr;
    if (prototype)
        it.prototype = *prototype;
    items_.push_back(it);
    return id(it.id);
}

bool RecordingTree::has_Children(const Katalogitem& item) const
{
    const long p = nr(item);
    for (const Item& it : items_)
        if (it.parent == p && !it.deleted)
            return true;
    return false;
}

void RecordingTree::delete_Item(const Katalogitem& item)
{
    const long n = nr(item);
    EXPECT_TRUE(n >= 1 && static_cast<size_t>(n) <= items_.size()) << "delete_Item of an unknown item " << n;
    if (n < 1 || static_cast<size_t>(n) > items_.size())
        return;
    // Erasing the entry instead would shift the later items away from index id - 1.
    items_[static_cast<size_t>(n - 1)].deleted = true;
    // Children always come after their parent.
    for (size_t i = static_cast<size_t>(n); i < items_.size(); ++i)
        if (items_[i].parent >= 1 && items_[static_cast<size_t>(items_[i].parent - 1)].deleted)
            items_[i].deleted = true;
}

const RecordingTree::Item& RecordingTree::item(long n) const
{
    // Static, so that the reference returned for an unknown id stays valid.
    static const Item blank{};
    if (n < 1 || static_cast<size_t>(n) > items_.size()) {
        ADD_FAILURE() << "no item " << n;
        return blank;
    }
    return items_[static_cast<size_t>(n - 1)];
}

std::vector<const RecordingTree::Item*> RecordingTree::children(long parent) const
{
    // The pointers lead into items_; a later append_Item can move the items and leave them
    // dangling.
    std::vector<const Item*> v;
    for (const Item& it : items_)
        if (it.parent == parent && !it.deleted)
            v.push_back(&it);
    return v;
}

std::vector<wxString> RecordingTree::child_texts(long parent) const
{
    std::vector<wxString> v;
    for (const Item* it : children(parent))
        v.push_back(it->text);
    return v;
}

// Searches an item's whole subtree before its next sibling. If item 1 has a child 3 with the text
// and item 2 beside it has the same text, the result is 3.
long RecordingTree::find(const wxString& text, long under) const
{
    for (const Item* it : children(under)) {
        if (it->text == text)
            return it->id;
        if (long n = find(text, it->id))
            return n;
    }
    return 0;
}

long RecordingTree::find_path(const std::vector<wxString>& texts, long from) const
{
    long at = from;
    for (const wxString& t : texts) {
        long next = 0;
        // Only the first child with the text is followed: a path that continues under a second
        // child of the same name gives 0.
        for (const Item* it : children(at))
            if (it->text == t) {
                next = it->id;
                break;
            }
        if (!next)
            return 0;
        at = next;
    }
    return at;
}

void RecordingTree::outline_into(wxString& out, long parent, int depth, bool with_prototypes) const
{
    for (const Item* it : children(parent)) {
        out += wxString(' ', static_cast<size_t>(2 * depth)) + it->text + wxString::Format(" [%d]", it->image);
        if (it->bold)
            out += " *";
        if (with_prototypes && it->has_prototype)
            out += " {" + it->prototype.bezeichnung + "}";
        out += "\n";
        // Going down right after the item's own line puts its children directly beneath it.
        outline_into(out, it->id, depth + 1, with_prototypes);
    }
}

wxString RecordingTree::outline(long from, bool with_prototypes) const
{
    wxString out;
    outline_into(out, from, 0, with_prototypes);
    return out;
}

size_t RecordingTree::live_count() const
{
    size_t n = 0;
    for (const Item& it : items_)
        n += it.deleted ? 0 : 1;
    return n;
}

}  // namespace hvtest
