#include "Objekt/Fenster/DadaDrag.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Objekt.h"
#include <cstring>
#include <typeinfo>

int DadaDrag::aktiv = 0;

namespace {

constexpr size_t Anfangsgroesse = 1024;

const char* const Leere_Kennung = "LIRVO_ID";

}

DadaDrag::DadaDrag(Objekt* obj)
    : preferred(wxString(Leere_Kennung)), file_data(new wxFileDataObject)
{
    if (!obj)
        return;
    Objektpuffer buffer(Anfangsgroesse);
    obj->scatter_all(buffer);
    const Dragformat* format = find_Dragformat(typeid(*obj));
    if (!format)
        return;
    preferred = wxDataFormat(get_Dragkennung(*format));
    carried = format->fabrik(buffer);
    if (carried)
        carried->set_Objektpuffer_Laenge(int32_t(buffer.GetDataLen()));
}

DadaDrag::~DadaDrag() { delete carried; }

wxDataFormat DadaDrag::GetPreferredFormat(Direction) const { return preferred; }

size_t DadaDrag::get_Anzahl_Formate() { return get_Dragformate().size() + 1; }

size_t DadaDrag::GetFormatCount(Direction dir) const
{
    switch (dir) {
    case Set:
        return get_Anzahl_Formate();
    case Get:
        return carried ? 1 : get_Anzahl_Formate();
    default:
        return 0;
    }
}

void DadaDrag::fill_Formats(wxDataFormat* formats)
{
    size_t i = 0;
    for (const Dragformat& f : get_Dragformate())
        formats[i++] = wxDataFormat(get_Dragkennung(f));
    formats[i] = wxDataFormat(wxDF_FILENAME);
}

void DadaDrag::GetAllFormats(wxDataFormat* formats, Direction dir) const
{
    if (dir == Get && carried)
        formats[0] = preferred;
    else if (dir == Get || dir == Set)
        fill_Formats(formats);
}

size_t DadaDrag::GetDataSize(const wxDataFormat& format) const
{
    if (file_data->IsSupported(format, Set))
        return file_data->GetDataSize(format);
    return carried ? size_t(carried->get_Objektpuffer_Laenge()) : 0;
}

bool DadaDrag::GetDataHere(const wxDataFormat& format, void* buf) const
{
    if (file_data->IsSupported(format, Set))
        return file_data->GetDataHere(format, buf);
    if (!carried)
        return false;
    Objektpuffer buffer(Anfangsgroesse);
    carried->scatter_all(buffer);
    std::memcpy(buf, buffer.GetData(), buffer.GetDataLen());
    return true;
}

bool DadaDrag::SetData(const wxDataFormat& format, size_t len, const void* buf)
{
    delete carried;
    carried = nullptr;
    Objektpuffer buffer(len > Anfangsgroesse ? len + Anfangsgroesse : Anfangsgroesse);
    if (len && buf)
        buffer.AppendData(buf, len);
    const Dragformat* row = format.GetType() == wxDF_FILENAME ? nullptr : find_Dragformat(format.GetId());
    if (row) {
        if (!row->nur_eigener_Drag || is_eigener_Drag())
            carried = row->fabrik(buffer);
    } else if (file_data->IsSupported(format, Set)) {
        file_data->SetData(format, len, buf);
    }
    return true;
}

Objekt* DadaDrag::take_Objekt()
{
    Objekt* obj = carried;
    carried = nullptr;
    return obj;
}

wxArrayString DadaDrag::get_filenames() const { return file_data->GetFilenames(); }
