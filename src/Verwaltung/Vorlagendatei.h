#pragma once
// The template file ".hlv": a ZIP archive of stored entries holding the
// template document "<name>.xml", the description "readme.txt" (only when
// there is one) and the picture files under "Symbols/" and "Images/", in that
// order, with the comment "HV-Vazarizi Vorlage". Nothing here needs a window.
#include <wx/datetime.h>
#include <wx/string.h>
#include <cstdint>
#include <vector>

class Vorlagendaten;

namespace vorlagendatei {
constexpr const char* Kommentar = "HV-Vazarizi Vorlage";
constexpr const char* Endung = ".hlv";
}

// The archive's bytes for a template named `name` (the document's entry is
// "<name>.xml"); false when the archive would break the ZIP limits.
bool Vorlagenarchiv(const Vorlagendaten& vorlage, const wxString& name, std::vector<uint8_t>& archiv,
                    const wxDateTime& zeit = wxDateTime::Now());

// Writes "<basis>.hlv", where `basis` is a folder, a slash and the template
// name; the template name is the last component without its extension. A
// missing folder is created (that level only). The file is replaced in one
// step, so a failed write leaves an older file as it was. False with the
// reason in `fehler`.
bool write_Vorlagendatei(const Vorlagendaten& vorlage, const wxString& basis, wxString& fehler);

// Reads a template file into `vorlage`, which is changed only when the whole
// file was sound: a readable ZIP archive within the archive reader's limits,
// with harmless entry names and well-formed, bounded XML. An archive without
// a document entry is read without a document; whether the document is a
// template is the caller's question. False with the reason in `fehler`.
bool read_Vorlagendatei(Vorlagendaten& vorlage, const wxString& datei, wxString& fehler);
bool read_Vorlagenarchiv(Vorlagendaten& vorlage, const uint8_t* daten, size_t laenge, wxString& fehler);
