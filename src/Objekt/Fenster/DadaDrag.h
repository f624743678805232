#pragma once
// The data object of drag and drop between the object trees and the pages. It
// carries one page object in its binary form under the private format of the
// object's class (the drag format table), and the names of files dragged from
// the desktop. The sending side builds it for a tree prototype; every page
// drop target owns one built without an object into which drops are delivered.
#include "Objekt/Ziehvorgang.h"
#include <wx/dataobj.h>
#include <memory>

class Objekt;

class DadaDrag : public wxDataObject
{
public:
    // Keeps a copy rebuilt from the object's binary form, never the object
    // itself; carries nothing when the class has no drag format (or for null).
    explicit DadaDrag(Objekt* obj = nullptr);
    ~DadaDrag() override;
    DadaDrag(const DadaDrag&) = delete;
    DadaDrag& operator=(const DadaDrag&) = delete;

    wxDataFormat GetPreferredFormat(Direction dir = Get) const override;
    size_t GetFormatCount(Direction dir = Get) const override;
    void GetAllFormats(wxDataFormat* formats, Direction dir = Get) const override;
    // Without a carried object an object format has size 0 and no data.
    size_t GetDataSize(const wxDataFormat& format) const override;
    bool GetDataHere(const wxDataFormat& format, void* buf) const override;
    bool SetData(const wxDataFormat& format, size_t len, const void* buf) override;

    // Every object format of the table in order, the file-name format last;
    // `formats` must hold get_Anzahl_Formate() entries.
    static void fill_Formats(wxDataFormat* formats);
    static size_t get_Anzahl_Formate();

    // Hands the carried object to the caller (null when none) and leaves the
    // data object empty.
    Objekt* take_Objekt();
    const Objekt* get_Objekt() const { return carried; }
    wxArrayString get_filenames() const;

    // Marks that this process is running a drag of its own for the guard's
    // lifetime. Objects that depend on the sender's memory (a group's child
    // document) are rebuilt only then: a group dragged from another running
    // instance would otherwise come back as whatever this process last dragged.
    class Eigener_Drag
    {
    public:
        Eigener_Drag() { ++aktiv; }
        ~Eigener_Drag() { --aktiv; }
        Eigener_Drag(const Eigener_Drag&) = delete;
        Eigener_Drag& operator=(const Eigener_Drag&) = delete;
    };
    static bool is_eigener_Drag() { return aktiv > 0; }
    // The tree prototype this process is dragging right now (null when none):
    // the pages' drop targets show where it would land while it moves.
    static inline Objekt*& gezogenes_Objekt = Ziehvorgang::gezogenes_Objekt;

private:
    wxDataFormat preferred;
    Objekt* carried = nullptr;
    std::unique_ptr<wxFileDataObject> file_data;
    static int aktiv;
};
