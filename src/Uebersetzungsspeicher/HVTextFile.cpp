/*
 * Reads a text file into the toolkit's line buffer and writes the buffer back in a chosen
 * encoding. Lesen fills it from a file and Neu starts an empty one under a name; either must come
 * before Write, which takes its path from that name. Write lets Bytes build the whole content in
 * memory, byte-order mark first and then line by line through kodiere_Zeile, before SichereDatei
 * receives it.
 */
#include "Uebersetzungsspeicher/HVTextFile.h"
#include "Basis/Dateizugang.h"
#include "Basis/SichereDatei.h"
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <cstring>
#include <memory>

namespace {
std::unique_ptr<wxMBConv> umwandler(wxFontEncoding kodierung)
{
    switch (kodierung) {
    case wxFONTENCODING_UTF8: return std::make_unique<wxMBConvUTF8>();
    case wxFONTENCODING_UTF16LE: return std::make_unique<wxMBConvUTF16LE>();
    case wxFONTENCODING_UTF16BE: return std::make_unique<wxMBConvUTF16BE>();
    case wxFONTENCODING_UTF32LE: return std::make_unique<wxMBConvUTF32LE>();
    case wxFONTENCODING_UTF32BE: return std::make_unique<wxMBConvUTF32BE>();
    default: return std::make_unique<wxCSConv>(kodierung);
    }
}

// Converts without a trailing NUL; false when the encoding cannot carry the text.
bool wandle(const wxMBConv& conv, const wchar_t* text, size_t laenge, std::string& aus)
{
    if (laenge == 0)
        return true;
    // The first call only measures, the second converts into a buffer of exactly that size.
    // Passing the length explicitly keeps a terminating NUL out of the count.
    const size_t n = conv.FromWChar(nullptr, 0, text, laenge);
    if (n == wxCONV_FAILED)
        return false;
    std::string teil(n, '\0');
    if (conv.FromWChar(&teil[0], n, text, laenge) == wxCONV_FAILED)
        return false;
    // Appends only after both calls succeed, so a failure leaves aus untouched.
    aus += teil;
    return true;
}
}

// Tries the line as a whole and falls back to single characters only if that fails.
std::string kodiere_Zeile(const wxString& zeile, wxFontEncoding kodierung)
{
    const auto conv = umwandler(kodierung);
    const std::wstring w = zeile.ToStdWstring();
    std::string aus;
    if (wandle(*conv, w.data(), w.size(), aus))
        return aus;
    // Drop what the encoding cannot carry, character by character.
    aus.clear();
    // The result can be ignored, as a failed character adds nothing: "a", a Chinese character and
    // "b" become "ab" in CP1252.
    for (wchar_t c : w)
        wandle(*conv, &c, 1, aus);
    return aus;
}

namespace {
// The bytes of a file after its byte-order mark.
wxFileOffset Inhaltslaenge(const wxString& name)
{
    wxFile datei;
    // A file that cannot be opened counts as empty.
    if (!oeffne_Datei(datei, name))
        return 0;
    unsigned char anfang[4] = {0, 0, 0, 0};
    const ssize_t n = datei.Read(anfang, 4);
    const wxFileOffset laenge = datei.Length();
    // Comparing n keeps the zeros that pad a short read from matching: a file of just FF FE looks
    // like the UTF-32LE mark in the array, but n is 2, so it is measured as UTF-16LE with length
    // 0.
    const auto beginnt = [&](const char* bom, ssize_t l) { return n >= l && memcmp(anfang, bom, l) == 0; };
    // The four-byte marks go first, because the one for UTF-32LE begins with the two bytes of
    // UTF-16LE.
    if (beginnt("\xFF\xFE\0\0", 4) || beginnt("\0\0\xFE\xFF", 4))
        return laenge - 4;
    if (beginnt("\xEF\xBB\xBF", 3))
        return laenge - 3;
    if (beginnt("\xFF\xFE", 2) || beginnt("\xFE\xFF", 2))
        return laenge - 2;
    return laenge;
}
}

bool HVTextFile::Lesen(const wxString& name)
{
    if (IsOpened())
        Close();
    Clear();
    // Only a regular file is read: the toolkit's own open would wait forever
    // for the writer of a FIFO.
    {
        wxFile pruefung;
        if (!oeffne_Datei(pruefung, name))
            return false;
    }
    // A byte-order mark decides the encoding; without one UTF-8 is tried, and CP1252 is the
    // fallback.
    if (!Open(name, wxConvAuto(wxFONTENCODING_CP1252)))
        return false;
    // The toolkit reads a file it cannot convert as an empty one; a damaged file
    // must not pass for a new one.
    if (GetLineCount() == 0 && Inhaltslaenge(name) > 0) {
        // A file holding only a mark does not get here: three bytes EF BB BF give a content length
        // of 0, and it is accepted as empty.
        Close();
        return false;
    }
    return true;
}

void HVTextFile::Neu(const wxString& name)
{
    if (IsOpened())
        Close();
    Clear();
    // Sets only the buffer's name, for Write to use; no file is created or opened yet.
    m_strBufferName = name;
}

std::string HVTextFile::BOM(wxFontEncoding kodierung)
{
    switch (kodierung) {
    case wxFONTENCODING_UTF8: return "\xEF\xBB\xBF";
    case wxFONTENCODING_UTF16BE: return "\xFE\xFF";
    case wxFONTENCODING_UTF16LE: return "\xFF\xFE";
    // The length is given because a plain literal would end at its first NUL: this mark would be
    // empty, and the one for UTF-32LE would shrink to that of UTF-16LE.
    case wxFONTENCODING_UTF32BE: return std::string("\0\0\xFE\xFF", 4);
    case wxFONTENCODING_UTF32LE: return std::string("\xFF\xFE\0\0", 4);
    default: return std::string();
    }
}

std::string HVTextFile::Bytes(wxTextFileType typ, wxFontEncoding kodierung) const
{
    std::string aus = BOM(kodierung);
    for (size_t i = 0; i < GetLineCount(); ++i) {
        // wxTextFileType_None keeps each line's own ending, so a last line without one stays that
        // way; another type is applied to every line.
        const wxTextFileType ende = typ == wxTextFileType_None ? GetLineType(i) : typ;
        // The ending is encoded together with the line, so it gets the right width in UTF-16 and
        // UTF-32 too.
        aus += kodiere_Zeile(GetLine(i) + GetEOL(ende), kodierung);
    }
    return aus;
}

bool HVTextFile::Write(wxTextFileType typ, wxFontEncoding kodierung)
{
    wxFileName name(GetName());
    name.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    const wxString pfad = name.GetFullPath();
    const std::string bytes = Bytes(typ, kodierung);
    SichereDatei datei(pfad);
    // The chain stops at the first failure, so abschliessen is reached only after all bytes were
    // written.
    if (datei.ok() && datei.schreibe(bytes.data(), bytes.size()) && datei.abschliessen())
        return true;
    wxLogError("can't write buffer '%s' to disk.", pfad);
    return false;
}
