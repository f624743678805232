#pragma once
// A file held in memory under a name, and the singly linked list such files
// are kept in: the picture files of a page template (Vorlagendaten), and the
// distinct pictures of a controller device file with their place in its
// table of shared items.
#include <wx/string.h>
#include <memory>
#include <vector>

class Speicherdatei
{
public:
    // The bytes are shared with whoever else holds them (the picture object
    // they came from); they live as long as any handle to them.
    using Bytes = std::shared_ptr<const std::vector<unsigned char>>;

    // No name and a new empty buffer with room for 1024 bytes.
    Speicherdatei();
    // A further handle to the bytes; a null handle gives an empty buffer.
    Speicherdatei(const wxString& name, Bytes bytes);
    // As above, with the rectangle of the object that shows the picture.
    Speicherdatei(const wxString& name, Bytes bytes, int links, int rechts, int oben, int unten);

    const wxString& get_Name() const { return Name; }
    const Bytes& get_Bytes() const { return Daten; }
    Speicherdatei* get_next() const { return next.get(); }
    void set_next(std::unique_ptr<Speicherdatei> n) { next = std::move(n); }
    std::unique_ptr<Speicherdatei> take_next() { return std::move(next); }

    // The place of the bytes in an output table; -1 until the owner gives one.
    int get_Index() const { return Index; }
    void set_Index(int index) { Index = index; }
    int get_links() const { return links; }
    int get_rechts() const { return rechts; }
    int get_oben() const { return oben; }
    int get_unten() const { return unten; }

private:
    wxString Name;
    Bytes Daten;
    std::unique_ptr<Speicherdatei> next;
    int Index = -1;
    int links = 0, rechts = 0, oben = 0, unten = 0;
};

// A list of memory files that owns its nodes: appended at the end, walked
// from the head, released node by node.
class Speicherdateiliste
{
public:
    Speicherdateiliste() = default;
    ~Speicherdateiliste() { leeren(); }
    Speicherdateiliste(const Speicherdateiliste&) = delete;
    Speicherdateiliste& operator=(const Speicherdateiliste&) = delete;
    Speicherdateiliste(Speicherdateiliste&& andere) noexcept { uebernehme(andere); }
    Speicherdateiliste& operator=(Speicherdateiliste&& andere) noexcept
    {
        if (this != &andere)
            uebernehme(andere);
        return *this;
    }
    // Takes the other list's nodes; the other list is left empty.
    void uebernehme(Speicherdateiliste& andere) noexcept;

    // Appends the node (a null one is dropped) and returns it.
    Speicherdatei* add(std::unique_ptr<Speicherdatei> datei);
    Speicherdatei* get_erste() const { return kopf.get(); }
    bool empty() const { return !kopf; }
    void leeren() noexcept;

private:
    std::unique_ptr<Speicherdatei> kopf;
    Speicherdatei* letzte = nullptr;
};
