// The program's own clipboard: the document "strg_plus_C.xml" in the
// in-memory file system, with the pictures of the copied object beside it.
#include "Basis/Wartezeiger.h"
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include "Anzeigeseite/Anzeigeseite.h"
#include "Objekt/Aenderung.h"
#include "Objekt/Objekt.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Objektliste.h"
#include "Basis/uebersetzt.h"
#include "Basis/XmlLeser.h"
#include "Basis/XmlSchreiber.h"
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <memory>

namespace {

const char* const DOKUMENT = "strg_plus_C.xml";

void ensure_memory_handler()
{
    static bool added = false;
    if (added || wxFileSystem::HasHandlerForPath("memory:x")) {
        added = true;
        return;
    }
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    added = true;
}

// The clipboard document's stream, or null when nothing was copied yet.
std::unique_ptr<wxFSFile> open_document(wxFileSystem& fs)
{
    ensure_memory_handler();
    wxLogNull quiet;
    return std::unique_ptr<wxFSFile>(fs.OpenFile(wxString("memory:") + DOKUMENT));
}

// Every blank of the objects' texts as the copy wrote them.
bool read_document(wxFSFile& file, wxXmlDocument& doc)
{
    wxInputStream* in = file.GetStream();
    return in && lies_xml_ganz(*in, doc);
}

// Groups nest in real pages a few levels deep; a document nested deeper than
// this is not one the program wrote.
constexpr int max_Tiefe = 64;

int depth_below(XmlKnoten root)
{
    int tiefste = 0;
    std::vector<std::pair<XmlKnoten, int>> offen{{root, 0}};
    while (!offen.empty()) {
        auto [n, tiefe] = offen.back();
        offen.pop_back();
        tiefste = std::max(tiefste, tiefe);
        if (tiefste > max_Tiefe)
            break;
        for (XmlKnoten c = n->GetChildren(); c; c = c->GetNext())
            offen.push_back({c, tiefe + 1});
    }
    return tiefste;
}

bool weit_draussen(const Objekt* o)
{
    constexpr int32_t grenze = 1 << 30;
    for (int32_t v : {o->x_l, o->x_r, o->y_o, o->y_u, o->shown_x_l, o->shown_x_r})
        if (v > grenze || v < -grenze)
            return true;
    return false;
}

wxXmlNode* first_element(wxXmlNode* n)
{
    for (; n; n = n->GetNext())
        if (n->GetType() == wxXML_ELEMENT_NODE)
            return n;
    return nullptr;
}

}

void Seiteneditor::copy_Objekt()
{
    Wartezeiger busy;
    Objekt* obj = liste()->get_Objekt(liste()->Auswahl);
    if (!obj)
        return;
    {
        wxFileSystem fs;
        std::unique_ptr<wxFSFile> alt = open_document(fs);
        wxXmlDocument doc;
        if (alt && read_document(*alt, doc)) {
            alt.reset();
            Anzeigeseite::remove_memory_files(doc.GetRoot());
        }
    }
    wxXmlDocument doc;
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, "HV-Objekt");
    root->AddAttribute("Version", "1.1");
    root->AddAttribute("Page_ID", seite.get_Seitenkennung());
    doc.SetRoot(root);
    wxXmlNode* objekte = new wxXmlNode(wxXML_ELEMENT_NODE, "Objekte");
    root->AddChild(objekte);
    wxXmlNode* element = new wxXmlNode(wxXML_ELEMENT_NODE, "Objekt_0");
    objekte->AddChild(element);
    obj->save_xml(element, true, wxString(), nullptr);

    std::vector<uint8_t> bytes;
    if (!xml_bytes(doc, 2, bytes)) {
        wxLogError("%s", uebersetzt("Das Objekt konnte nicht kopiert werden."));
        return;
    }
    ensure_memory_handler();
    {
        wxFileSystem fs;
        if (open_document(fs))
            wxMemoryFSHandler::RemoveFile(DOKUMENT);
    }
    wxMemoryFSHandler::AddFile(DOKUMENT, bytes.data(), bytes.size());
    seite.set_Einfuege_Zaehler(0);
}

bool Seiteneditor::has_kopierte_Objekte()
{
    wxFileSystem fs;
    return open_document(fs) != nullptr;
}

void Seiteneditor::paste_Objekte()
{
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> datei = open_document(fs);
    if (!datei)
        return;
    Wartezeiger busy;
    const int zaehler = seite.get_Einfuege_Zaehler() + 1;
    seite.set_Einfuege_Zaehler(zaehler);

    // The document may come from anywhere: a damaged one pastes nothing and
    // says so; single elements the factory does not know are skipped.
    wxXmlDocument doc;
    wxXmlNode* objekte = nullptr;
    bool lesbar = read_document(*datei, doc);
    datei.reset();
    if (lesbar)
        objekte = first_element(doc.GetRoot()->GetChildren());
    if (!lesbar || !objekte || doc.GetRoot()->GetName() != "HV-Objekt" || depth_below(doc.GetRoot()) > max_Tiefe) {
        wxLogWarning("%s", uebersetzt("Die Zwischenablage ist beschädigt; es wurde nichts eingefügt."));
    } else {
        const bool same_page = doc.GetRoot()->GetAttribute("Page_ID", wxString()) == seite.get_Seitenkennung();
        Aenderung aenderung(liste());
        auto* vorher = new Objektliste();
        liste()->copy_into(vorher);
        bool eingefuegt = false;
        for (XmlKnoten e = objekte->GetChildren(); e; e = e->GetNext()) {
            if (e->GetType() != wxXML_ELEMENT_NODE)
                continue;
            Objekt* obj = create_Objekt_from_xml(e, wxString(), false, nullptr);
            if (!obj)
                continue;
            if (!seite.can_add_element(obj)) {
                delete obj;
                break;
            }
            if (!liste()->add_Objekt(obj, false)) {
                delete obj;
                continue;
            }
            Objektliste* L = liste();
            const int index = L->count_Objekte() - 1;
            obj = L->get_Objekt(index);
            int hoechste = 0;
            for (Objekt* o = L->first; o; o = o->get_next())
                if (o != obj)
                    hoechste = std::max(hoechste, static_cast<int>(o->get_Reihenfolge()));
            obj->set_Reihenfolge(hoechste + 1);
            L->select_Objekt(-1, false, true);
            seite.draw_background_layer(false);
            if (same_page) {
                // A rectangle far outside any page is brought in first, so that
                // the shift cannot run past the integer range.
                if (weit_draussen(obj))
                    fit_Objekt(obj);
                obj->save_Position();
                obj->move_by(10 * zaehler, 10 * zaehler, false);
                seite.draw_background_layer(false);
                fit_Objekt(obj);
            }
            seite.draw_background_layer(false);
            fit_Objekt(obj);
            L->select_Objekt(index, false, true);
            eingefuegt = true;
        }
        if (eingefuegt) {
            aenderung.vorher(vorher);
        } else {
            vorher->clear_all();
            delete vorher;
        }
        aenderung.fertig();
    }
    seite.update_links(liste()->first, seite.count_Seiten_of_family());
}
