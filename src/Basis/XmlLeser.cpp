/*
 * Loads a document through the toolkit with every blank kept, then goes through the finished tree
 * to take the indentation out. The overload for bytes wraps them in a stream and hands on to the
 * one for streams; a failed load returns before the tree is touched.
 */
#include "Basis/XmlLeser.h"
#include "Basis/Xml_Gliederung.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

void entferne(wxXmlNode* eltern, wxXmlNode* vorher, wxXmlNode* k)
{
    if (vorher)
        vorher->SetNext(k->GetNext());
    else
        eltern->SetChildren(k->GetNext());
    k->SetNext(nullptr);
    k->SetParent(nullptr);
    delete k;
}

// Takes out the blanks of the layout (see the header). `tiefe` is the
// nesting of `knoten` in the document (0: the document's element).
void ohne_Gliederung(wxXmlNode* knoten, int tiefe)
{
    // A worklist instead of recursion, so that deep nesting costs heap and not call stack.
    std::vector<std::pair<wxXmlNode*, int>> offen{{knoten, tiefe}};
    while (!offen.empty()) {
        const auto [n, ebene] = offen.back();
        offen.pop_back();
        bool gegliedert = false, text = false;
        for (wxXmlNode* c = n->GetChildren(); c; c = c->GetNext()) {
            switch (c->GetType()) {
            case wxXML_TEXT_NODE: text = text || !nur_Leerraum(c->GetContent()); break;
            case wxXML_ELEMENT_NODE:
                offen.push_back({c, ebene + 1});
                gegliedert = true;
                break;
            default: gegliedert = true;
            }
        }
        if (!gegliedert)
            continue;  // text alone: as it is
        // The children's indent: the document node comes in at -1 and gives 0, its element at 0
        // gives 2.
        const size_t einzug = size_t(std::max(0, 2 * (ebene + 1)));
        wxXmlNode* vorher = nullptr;
        for (wxXmlNode* c = n->GetChildren(); c;) {
            // Fetched first, since c may be deleted below.
            wxXmlNode* const naechster = c->GetNext();
            if (c->GetType() == wxXML_TEXT_NODE) {
                // With an indent of 4, "abc", a line break and four blanks become "abc". A last
                // text has no successor and stays whole, as the writer puts no line break between
                // it and the end tag.
                if (text && naechster && naechster->GetType() != wxXML_TEXT_NODE &&
                    endet_mit_Zeilenanfang(c->GetContent(), c->GetContent().length(), einzug))
                    c->SetContent(c->GetContent().Left(c->GetContent().length() - einzug - 1));
                if (!text || c->GetContent().empty()) {
                    entferne(n, vorher, c);
                    c = naechster;
                    continue;
                }
            }
            vorher = c;
            c = naechster;
        }
    }
}

}  // namespace

bool lies_xml_ganz(wxInputStream& in, wxXmlDocument& doc, int tiefe)
{
    wxLogNull still;
    if (!doc.Load(in, "UTF-8", wxXMLDOC_KEEP_WHITESPACE_NODES) || !doc.GetRoot())
        return false;
    ohne_Gliederung(doc.GetDocumentNode(), tiefe - 1);
    return true;
}

bool lies_xml_ganz(const char* daten, size_t laenge, wxXmlDocument& doc, int tiefe)
{
    wxMemoryInputStream in(daten, laenge);
    return lies_xml_ganz(in, doc, tiefe);
}
