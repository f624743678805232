/*
 * Packs a template into a zip archive and reads one back. Writing goes from write_Vorlagendatei
 * through Vorlagenarchiv, which builds the whole archive in memory, to a single file write.
 * Reading goes from read_Vorlagendatei, which checks the size and loads the bytes, to
 * read_Vorlagenarchiv, which sorts the entries by name into document, description, symbols and
 * images. The entry names are thus the contract between both directions. Failures come back as
 * false, with a text in `fehler` where the function has that parameter.
 */
#include "Verwaltung/Vorlagendatei.h"
#include "Basis/Dateizugang.h"
#include "Basis/SichereDatei.h"
#include "Basis/XmlSchreiber.h"
#include "Basis/Ziparchiv.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Vorlagendaten.h"
#include "Verwaltung/Projektdatei_Lesen.h"
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace {

// Walks the linked list from d and stops at the first entry the archive refuses; a null list adds
// nothing and counts as success. Each element must have its bytes, as they are dereferenced
// unchecked.
bool add_Liste(ziparchiv::Schreiber& zip, const char* ordner, const Speicherdatei* d)
{
    for (; d; d = d->get_next()) {
        const auto& b = *d->get_Bytes();
        if (!zip.add(wxString(ordner) + "/" + d->get_Name(), b.data(), b.size()))
            return false;
    }
    return true;
}

}  // namespace

bool Vorlagenarchiv(const Vorlagendaten& vorlage, const wxString& name, std::vector<uint8_t>& archiv,
                    const wxDateTime& zeit)
{
    ziparchiv::Schreiber zip(zeit);
    if (vorlage.Dokument) {
        std::vector<uint8_t> xml;
        const wxXmlDocument* doc = vorlage.Dokument->toolkit();
        // Owns the converted document while doc points into it, so it has to live until xml_bytes
        // is done.
        std::unique_ptr<wxXmlDocument> kopie;
        if (!doc) {
            kopie = vorlage.Dokument->als_Toolkit();
            doc = kopie.get();
        }
        if (!xml_bytes(*doc, 2, xml) || !zip.add(name + ".xml", xml.data(), xml.size()))
            return false;
    }
    if (!vorlage.Beschreibung.empty()) {
        const wxScopedCharBuffer text = vorlage.Beschreibung.utf8_str();
        // The length counts UTF-8 bytes, not characters: "für" has 3 characters but 4 bytes.
        if (!zip.add("readme.txt", text.data(), text.length()))
            return false;
    }
    return add_Liste(zip, "Symbols", vorlage.get_Symboldateien()) &&
           add_Liste(zip, "Images", vorlage.get_Bilddateien()) &&
           zip.abschliessen(vorlagendatei::Kommentar, archiv);
}

bool write_Vorlagendatei(const Vorlagendaten& vorlage, const wxString& basis, wxString& fehler)
{
    const wxFileName pfad(basis);
    const wxString name = pfad.GetName();
    const wxString ordner = pfad.GetPath();
    const wxString datei = basis + vorlagendatei::Endung;
    // A basis that ends in a separator has no file name and is refused before a folder is created.
    if (name.empty()) {
        fehler = uebersetzt("Name oder Verzeichnis ungültig.");
        return false;
    }
    {
        wxLogNull still;
        // Mkdir creates the last level only, so a missing parent folder ends here as an error too.
        if (!ordner.empty() && !wxFileName::DirExists(ordner) && !wxFileName::Mkdir(ordner, 0777)) {
            fehler = wxString::Format(uebersetzt("Das Verzeichnis \"%s\" konnte nicht angelegt werden."), ordner);
            return false;
        }
    }
    std::vector<uint8_t> archiv;
    // Built completely before the target is touched: a template that cannot be packed leaves an
    // existing file as it was.
    if (!Vorlagenarchiv(vorlage, name, archiv)) {
        fehler = uebersetzt("Die Vorlage ist zu groß für eine Vorlagendatei.");
        return false;
    }
    if (!schreibe_Datei_sicher(datei, archiv)) {
        fehler = wxString::Format(uebersetzt("Die Datei \"%s\" konnte nicht geschrieben werden."), datei);
        return false;
    }
    return true;
}

bool read_Vorlagenarchiv(Vorlagendaten& vorlage, const uint8_t* daten, size_t laenge, wxString& fehler)
{
    std::vector<ziparchiv::Eintrag> eintraege;
    if (!ziparchiv::lese(daten, laenge, eintraege, fehler))
        return false;
    // Collects everything read; `vorlage` changes only in the last step, so an early return leaves
    // it untouched.
    Vorlagendaten neu;
    for (ziparchiv::Eintrag& e : eintraege) {
        const wxString& n = e.name;
        if (n.Contains(".xml")) {
            const char* text = reinterpret_cast<const char*>(e.daten.data());
            XmlVorlauf vorlauf;
            fehler = projektdatei::pruefe_Bytes(text, e.daten.size(), vorlauf);
            if (!fehler.empty())
                return false;
            auto doc = std::make_unique<XmlDokument>();
            wxLogNull still;
            // As a project file: every blank of a text is kept (a kept unknown
            // object comes back as it was), the writer's layout is not; read
            // in place where that reads it as the toolkit's parser does.
            if (!doc->lies(text, e.daten.size(), vorlauf, true)) {
                auto wx = std::make_unique<wxXmlDocument>();
                // A document without a root counts as unreadable, because the walk below starts at
                // the root.
                if (!projektdatei::parse_ganz(text, e.daten.size(), *wx) || !wx->GetRoot()) {
                    fehler = wxString::Format(uebersetzt("Der Eintrag \"%s\" ist kein lesbares XML."), n);
                    return false;
                }
                doc->nimm(std::move(wx));
            }
            // The pages are read later: the same bounds as a project's pages, now.
            for (XmlKnoten c = doc->GetRoot()->GetChildren(); c; c = c->GetNext())
                for (XmlKnoten s = c->GetChildren(); s; s = s->GetNext()) {
                    // These are the grandchildren of the root; one that breaks the bounds refuses
                    // the whole archive.
                    fehler = projektdatei::pruefe_Seite(s);
                    if (!fehler.empty())
                        return false;
                }
            // With several XML entries the last one stays.
            neu.Dokument = std::move(doc);
        } else if (n == "readme.txt") {
            neu.Beschreibung = wxString::FromUTF8(reinterpret_cast<const char*>(e.daten.data()), e.daten.size());
        } else {
            const bool symbol = n.Contains("Symbols/");
            // Only the part after the last slash is kept: "Symbols/ventil.png" becomes
            // "ventil.png", and a bare folder entry "Symbols/" gives an empty name and is skipped.
            const wxString datei = n.AfterLast('/');
            if ((symbol || n.Contains("Images/")) && !datei.empty()) {
                auto bytes = std::make_shared<const std::vector<unsigned char>>(std::move(e.daten));
                neu.add_Datei(std::make_unique<Speicherdatei>(datei, std::move(bytes)),
                              symbol ? Vorlagendaten::SYMBOLE : Vorlagendaten::BILDER);
            }
        }
    }
    fehler.clear();
    vorlage.uebernehme(neu);
    return true;
}

bool read_Vorlagendatei(Vorlagendaten& vorlage, const wxString& datei, wxString& fehler)
{
    wxLogNull still;
    wxFile f;
    if (!oeffne_Datei(f, datei)) {
        fehler = wxString::Format(uebersetzt("Die Datei \"%s\" konnte nicht geöffnet werden."), datei);
        return false;
    }
    const wxFileOffset n = f.Length();
    // Checked before the buffer is allocated; a file of exactly max_Archiv bytes is still read.
    if (n < 0 || uint64_t(n) > ziparchiv::max_Archiv) {
        // Refused by its size, unread.
        return read_Vorlagenarchiv(vorlage, nullptr, n < 0 ? 0 : ziparchiv::max_Archiv + 1, fehler);
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(n));
    // A short read counts as a failure; an empty file skips the read and is left to the archive
    // reader to judge.
    if (n > 0 && f.Read(bytes.data(), size_t(n)) != ssize_t(n)) {
        fehler = wxString::Format(uebersetzt("Die Datei \"%s\" konnte nicht gelesen werden."), datei);
        return false;
    }
    return read_Vorlagenarchiv(vorlage, bytes.data(), bytes.size(), fehler);
}
