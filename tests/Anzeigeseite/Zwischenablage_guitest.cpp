// Copy and paste through the clipboard document, between pages, with undo;
// a damaged document pastes nothing; loading a page's objects; the texts of
// objects keep every blank through the clipboard and a group's drag document.
#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <memory>
#include "Objekt/Fenster/DadaDrag.h"
#include "Objekt/Objektfabrik.h"
#include "Basis/Meldungsbox.h"
#include "seite_testhilfen.h"
#include "support/gui_helpers.h"

namespace Zwischenablage_guitest {

using namespace seitentest;

namespace {

// A box that may keep a note as the text of an element of its own, as the
// elements of an object kind the program keeps unknown hold theirs: the
// toolkit's plain parse drops the blanks such a text begins with wherever its
// reads of 1 KB and the line breaks cut them off, and a text of blanks only.
// Without a note it is written as any box (every registered kind is in the
// fixture project of the golden exports).
class Notizkasten : public Kasten
{
public:
    // Public, so that the tests can compare it directly with the text they put in.
    wxString notiz;
    Notizkasten() = default;
    Notizkasten(int x, int y, const wxString& name, const wxString& notiz_) : Kasten(x, y, 20, 20, name), notiz(notiz_)
    {
    }
    // The copy constructor takes notiz along; a clone made as a plain Kasten would lose the note.
    Objekt* clone() override { return new Notizkasten(*this); }
    void save_xml(XmlZiel e, bool top, const wxString& p, Vorlagendaten* v) override
    {
        Kasten::save_xml(e, top, p, v);
        // An empty note leaves no Notiz element at all, so such a box reads back with an empty
        // notiz.
        if (notiz.empty())
            return;
        auto* n = new wxXmlNode(wxXML_ELEMENT_NODE, "Notiz");
        // Built with a parent, the text node hooks itself in as a child of n, which then owns it;
        // that is why the result of new is not kept.
        new wxXmlNode(n, wxXML_TEXT_NODE, wxString(), notiz);
        e.haenge_an(n);
    }
    void load_xml(XmlKnoten e, const wxString& p, bool f, Objekt_Ladekontext* k) override
    {
        Kasten::load_xml(e, p, f, k);
        // Without a Notiz element notiz keeps its value, which is empty for a box fresh from the
        // factory. Of several such elements the last one counts.
        for (XmlKnoten c = e->GetChildren(); c; c = c->GetNext())
            if (c->GetType() == wxXML_ELEMENT_NODE && c->GetName() == "Notiz")
                notiz = c->GetNodeContent();
    }
};
// An element of type Testkasten comes back as a Notizkasten even when a plain Kasten wrote it.
// Casts to Kasten still succeed on it, as Notizkasten derives from Kasten.
const Objektfabrik_Eintrag kasten_row("Testkasten", [](XmlKnoten) -> Objekt* { return new Notizkasten(); });

// Texts that lose blanks in the toolkit's plain parse, with a name beside
// each: blanks on either side across several reads, blanks only, lines and
// tabs before the text.
struct Blanktext
{
    const char* fall;
    wxString text;
};
std::vector<Blanktext> blanktexte()
{
    // The lengths are chosen against reads of 1024 bytes: 2500 and 3000 blanks fill two reads and
    // run into a third, and 1100 blanks fill more than one.
    return {
        {"Leerzeichen davor und dahinter", wxString(' ', 2500) + "Mitte" + wxString(' ', 1500)},
        {"nur Leerzeichen", wxString(' ', 3000)},
        {"Zeilen und Tabulatoren davor", "\n\n\t  \n" + wxString(' ', 1100) + "erste Zeile\n\t zweite\n"},
    };
}

// The text with each run of more than eight blanks shown by its length.
wxString lesbar(const wxString& s)
{
    wxString aus;
    for (size_t i = 0; i < s.length();) {
        size_t n = 0;
        while (i + n < s.length() && s[i + n] == ' ')
            ++n;
        // Nine blanks become "[9 Leerzeichen]", eight are copied one by one. With n at 0 the other
        // branch takes one character, so each pass moves i on and the loop ends.
        if (n > 8) {
            aus << "[" << n << " Leerzeichen]";
            i += n;
        } else {
            aus << s[i++];
        }
    }
    return aus;
}

// Collects warnings and errors while it lives.
class Meldungen : public wxLog
{
public:
    std::vector<wxString> texte;
    wxLog* vorher;
    // SetActiveTarget returns the target it replaces. The destructor has to put that one back, or
    // wxLog would go on using an object that has left its scope.
    Meldungen() { vorher = wxLog::SetActiveTarget(this); }
    ~Meldungen() override { wxLog::SetActiveTarget(vorher); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        // In wxLog a smaller level is a graver one, so this keeps warnings and errors and drops
        // plain messages and anything below them.
        if (level <= wxLOG_Warning)
            texte.push_back(msg);
    }
};

// Returns an empty string when there is no clipboard document, so a test comparing two results
// should know that a copy came before. OpenFile hands its file to the caller, hence the
// unique_ptr.
wxString clipboard_text()
{
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> f(fs.OpenFile("memory:strg_plus_C.xml"));
    if (!f)
        return wxString();
    wxStringOutputStream out;
    f->GetStream()->Read(out);
    return out.GetString();
}

void put_clipboard(const std::string& text)
{
    wxFileSystem fs;
    // Removing a missing file or adding one under a name in use makes the memory file system log
    // an error, and the second would also leave the old content. The temporary file object is gone
    // again before the removal.
    if (std::unique_ptr<wxFSFile>(fs.OpenFile("memory:strg_plus_C.xml")))
        wxMemoryFSHandler::RemoveFile("strg_plus_C.xml");
    // AddFile copies the bytes, so text need not outlive the call.
    wxMemoryFSHandler::AddFile("strg_plus_C.xml", text.data(), text.size());
}

}

// Two pages: a is the fixture's page, b a second one beside it.
class Zwischenablage : public SeitenTest
{
protected:
    Testseite* a = nullptr;
    Testseite* b = nullptr;

    void SetUp() override
    {
        // The base sets up first, so that its page is there when a takes it over.
        SeitenTest::SetUp();
        a = seite;
        b = new Testseite(&umgebung);
    }
};

TEST_F(Zwischenablage, DocumentHasItsExactForm)
{
    // Kasten takes a position and a size, the document holds edges: x_r is 10 + 30 = 40 and y_u is
    // 20 + 40 = 60.
    Kasten* k = a->add(new Kasten(10, 20, 30, 40, "Wert"));
    k->can_knoten = 5;
    a->klicken(15, 25);
    a->tippen('C', true);
    const wxString text = clipboard_text();
    const wxString erwartet = wxString::Format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<HV-Objekt Version=\"1.1\" Page_ID=\"%s\">\n"
        "  <Objekte>\n"
        "    <Objekt_0 x_l=\"10\" y_o=\"20\" x_r=\"40\" y_u=\"60\" Sondertype=\"0\" Bezeichnung=\"Wert\" "
        "simple_bez=\"\" Selectable=\"1\" can_knoten=\"5\"",
        a->get_Seitenkennung());
    EXPECT_TRUE(text.StartsWith(erwartet)) << text;
    EXPECT_TRUE(text.Contains("Objekt_Typ=\"Testkasten\"/>\n  </Objekte>\n</HV-Objekt>")) << text;
    // The identifier in the document is how a paste tells its own page from another, and only its
    // own page shifts the copy; equal ones would make the two cases the same.
    EXPECT_NE(a->get_Seitenkennung(), b->get_Seitenkennung());
}

TEST_F(Zwischenablage, PastesIntoTheSamePageShiftByTenPerPaste)
{
    a->add(new Kasten(100, 100, 50, 50));
    a->add(new Kasten(300, 100, 50, 50));
    a->klicken(110, 110);
    a->tippen('C', true);
    for (int i = 1; i <= 3; ++i) {
        a->tippen('V', true);
        Objekt* o = a->auswahl();
        ASSERT_NE(o, nullptr);
        // The shift is counted from the copied box and not from the last paste: the third copy
        // lies at 130, 130.
        EXPECT_EQ(rect(o), (std::vector<int>{100 + 10 * i, 100 + 10 * i, 150 + 10 * i, 150 + 10 * i}));
        // Reihenfolge counts from 1 and Auswahl from 0. Beside the two boxes the first paste is
        // number 3 at index 2.
        EXPECT_EQ(o->get_Reihenfolge(), 2 + i);
        EXPECT_EQ(a->liste()->Auswahl, 1 + i);
    }
    // This point lies in the second box only; the pasted copies reach no further than x 180.
    a->klicken(300 + 5, 105);
    a->tippen('C', true);
    a->tippen('V', true);
    // A new copy starts the shift again: 300 + 10, not 300 + 40.
    EXPECT_EQ(a->auswahl()->x_l, 310);
    // Three pastes and one more make four steps; copying and the boxes placed by the test add
    // none.
    EXPECT_EQ(a->liste()->count_Undo(), 4);
}

TEST_F(Zwischenablage, PasteIntoAnotherPageKeepsCoordinatesAndUndoesInOneStep)
{
    Kasten* k = a->add(new Kasten(100, 100, 50, 50, "Quelle"));
    k->can_index = 0x1A2B;
    a->klicken(110, 110);
    a->tippen('C', true);
    b->tippen('V', true);
    ASSERT_EQ(b->liste()->count_Objekte(), 1);
    auto* kopie = dynamic_cast<Kasten*>(b->liste()->first);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(rect(kopie), (std::vector<int>{100, 100, 150, 150}));
    EXPECT_EQ(kopie->Bezeichnung, "Quelle");
    EXPECT_EQ(kopie->can_index, 0x1A2B);
    EXPECT_EQ(b->liste()->count_Undo(), 1);
    // A's own count of pastes still shifts there.
    a->tippen('V', true);
    EXPECT_EQ(a->auswahl()->x_l, 110);

    b->tippen('Z', true);
    EXPECT_EQ(b->liste()->count_Objekte(), 0);
    b->tippen('Y', true);
    EXPECT_EQ(b->liste()->count_Objekte(), 1);
    // Paste, undo and redo together leave a single entry here.
    EXPECT_EQ(b->link_updates.size(), 1u);
}

TEST_F(Zwischenablage, PasteOfAPageWideObjectIsFittedIntoThePage)
{
    a->add(new Kasten(0, 0, 480, 50));
    a->klicken(10, 10);
    a->tippen('C', true);
    a->tippen('V', true);
    // The shift would put the box at 10 to 490, beyond the page width of 480, so it is moved back
    // to 0. Downwards there is room, and the 10 stay.
    EXPECT_EQ(rect(a->auswahl()), (std::vector<int>{0, 10, 480, 60}));
}

TEST_F(Zwischenablage, RefusingPageGetsNothingAndNoUndoStep)
{
    a->add(new Kasten(10, 10, 50, 50));
    a->klicken(20, 20);
    a->tippen('C', true);
    b->nimmt_an = false;
    b->tippen('V', true);
    EXPECT_EQ(b->liste()->count_Objekte(), 0);
    EXPECT_EQ(b->liste()->count_Undo(), 0);
}

TEST_F(Zwischenablage, CopyWithoutSelectionLeavesTheDocument)
{
    a->add(new Kasten(10, 10, 50, 50));
    a->klicken(20, 20);
    a->tippen('C', true);
    const wxString vorher = clipboard_text();
    // Page b has nothing selected. The copy must neither empty nor replace what was copied from a.
    b->editor()->copy_Objekt();
    EXPECT_EQ(clipboard_text(), vorher);
}

TEST_F(Zwischenablage, CopiedSelectionGroupPastesAsAGroupOfItsChildren)
{
    a->add(new Kasten(20, 20, 20, 20));
    a->add(new Kasten(60, 20, 20, 20));
    // The dragged frame encloses both boxes, which makes them a temporary group.
    a->drag(10, 10, 100, 50);
    a->tippen('C', true);
    b->tippen('V', true);
    auto* g = dynamic_cast<Gruppe_Obj*>(b->auswahl());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->count_Childs(), 2);
    EXPECT_EQ(g->get_IsTemp(), 2);
    b->tippen(WXK_ESCAPE);
    // Escape dissolves the pasted group, and its two children stay as objects of the page itself.
    EXPECT_EQ(b->liste()->count_Objekte(), 2);
}

TEST_F(Zwischenablage, DamagedDocumentPastesNothingAndSaysSo)
{
    std::string tief = "<HV-Objekt Version=\"1.1\"><Objekte><Objekt_0 Objekt_Typ=\"Gruppe_Obj\">";
    // Each level is closed again below, so this document is well-formed and is refused for its
    // depth of 200 groups, not for its syntax.
    for (int i = 0; i < 200; ++i)
        tief += "<Childs><Child_1 Objekt_Typ=\"Gruppe_Obj\">";
    for (int i = 0; i < 200; ++i)
        tief += "</Child_1></Childs>";
    tief += "</Objekt_0></Objekte></HV-Objekt>";
    // The others are a document cut inside a tag, plain text, the right root without Objekte, and
    // a foreign root around a valid box.
    const std::string faelle[] = {
        tief,
        "<HV-Objekt Version=\"1.1\"><Objekte><Objekt_0 Objekt_Typ=\"Testkasten\"",
        "kein XML",
        "<HV-Objekt Version=\"1.1\"/>",
        "<Fremd><Objekte><Objekt_0 Objekt_Typ=\"Testkasten\"/></Objekte></Fremd>",
    };
    for (const std::string& text : faelle) {
        put_clipboard(text);
        // Made after put_clipboard, so that only the messages of the paste are collected, and anew
        // for each case.
        Meldungen log;
        const int zaehler = b->get_Einfuege_Zaehler();
        b->editor()->paste_Objekte();
        EXPECT_EQ(b->liste()->count_Objekte(), 0) << text;
        EXPECT_EQ(b->liste()->count_Undo(), 0) << text;
        // A paste that fails still counts, unlike one without any document.
        EXPECT_EQ(b->get_Einfuege_Zaehler(), zaehler + 1) << text;
        // Exactly one: a message of the XML parser beside the program's own would fail here.
        ASSERT_EQ(log.texte.size(), 1u) << text;
        EXPECT_EQ(log.texte[0], wxString::FromUTF8("Die Zwischenablage ist beschädigt; es wurde nichts eingefügt."));
    }
}

TEST_F(Zwischenablage, UnknownAndHostileElementsAreSkipped)
{
    // Also named as pasted into its own page, which shifts before fitting.
    put_clipboard("<HV-Objekt Version=\"1.1\" Page_ID=\"" + b->get_Seitenkennung().utf8_string() +
                  "\"><Objekte>"
                  "<Objekt_0 Objekt_Typ=\"Unbekannt\"/>"
                  "<Objekt_1 Objekt_Typ=\"Testkasten\" x_l=\"-99999\" y_o=\"20\" x_r=\"2147483647\" y_u=\"40\"/>"
                  "<Objekt_2 Objekt_Typ=\"Testkasten\" x_l=\"2147483640\" y_o=\"2147483640\" "
                  "x_r=\"2147483647\" y_u=\"2147483647\"/>"
                  "</Objekte></HV-Objekt>");
    b->editor()->paste_Objekte();
    // The element of unknown type is dropped, and the two boxes around the hostile numbers are
    // kept.
    ASSERT_EQ(b->liste()->count_Objekte(), 2);
    // The page is 480 by 272. The oversized width is cut to 0 to 480, while y 20 to 40 only takes
    // the shift of 10.
    EXPECT_EQ(rect(b->liste()->first), (std::vector<int>{0, 30, 480, 50}));
    // The box is 7 wide and 7 high, as 2147483647 - 2147483640 = 7, and keeps that size in the
    // bottom right corner: 480 - 7 = 473 and 272 - 7 = 265. Adding the shift to these edges
    // unchecked would overflow an int.
    EXPECT_EQ(rect(b->liste()->get_Objekt(1)), (std::vector<int>{473, 265, 480, 272}));
}

TEST_F(Zwischenablage, NothingCopiedPasteChangesNothing)
{
    wxFileSystem fs;
    // The memory files belong to the whole process, so a document copied by an earlier test may
    // still be there.
    if (std::unique_ptr<wxFSFile>(fs.OpenFile("memory:strg_plus_C.xml")))
        wxMemoryFSHandler::RemoveFile("strg_plus_C.xml");
    b->editor()->paste_Objekte();
    EXPECT_EQ(b->get_Einfuege_Zaehler(), 0);
    EXPECT_TRUE(b->link_updates.empty());
}

TEST_F(Zwischenablage, CopyRemovesOnlyThePreviousClipboardPictures)
{
    static const char png[] = "bild";
    wxMemoryFSHandler::AddFile("bild_1.png", png, 4);
    wxMemoryFSHandler::AddFile("Vorlagen/keine.xml", png, 4);
    // This plays the document of an earlier copy. Only bild_1.png may go with it; the other names
    // are a file that is no clipboard picture, the document itself and a file that does not exist.
    put_clipboard("<HV-Objekt><Objekte><Objekt_0 memory=\"bild_1.png\"><Childs>"
                  "<Child_1 memory=\"Vorlagen/keine.xml\"/><Child_2 memory=\"strg_plus_C.xml\"/>"
                  "<Child_3 memory=\"fehlt.png\"/></Childs></Objekt_0></Objekte></HV-Objekt>");
    a->add(new Kasten(10, 10, 50, 50));
    a->klicken(20, 20);
    a->editor()->copy_Objekt();
    wxFileSystem fs;
    EXPECT_FALSE(std::unique_ptr<wxFSFile>(fs.OpenFile("memory:bild_1.png")));
    EXPECT_TRUE(std::unique_ptr<wxFSFile>(fs.OpenFile("memory:Vorlagen/keine.xml")));
    EXPECT_TRUE(clipboard_text().Contains("Testkasten"));
    // The file would otherwise outlast the test, and adding it again under this name would fail.
    wxMemoryFSHandler::RemoveFile("Vorlagen/keine.xml");
}

TEST_F(Zwischenablage, LoadingObjectsKeepsOrderAndUnknownTypesInPlaceReportedOnce)
{
    wxXmlNode objekte(wxXML_ELEMENT_NODE, "Objekte");
    const char* typen[] = {"Testkasten", "Fremd", "Testkasten", "Fremd", "can_dummy", "Gruppe_Obj"};
    wxXmlNode* letzte = nullptr;
    for (const char* t : typen) {
        auto* e = new wxXmlNode(wxXML_ELEMENT_NODE, "Objekt_x");
        e->AddAttribute("Objekt_Typ", t);
        // A null predecessor is allowed only while the parent has no children, as in the first
        // pass. From then on each element goes behind the last, which keeps the order of typen.
        objekte.InsertChildAfter(e, letzte);
        letzte = e;
    }
    std::vector<wxString> texte, titel;
    // Catches the message instead of showing a box that would wait for an answer.
    set_Meldungsbox([&](const wxString& text, const wxString& caption, long) {
        texte.push_back(text);
        titel.push_back(caption);
        return int(wxOK);
    });
    a->load_Objekte_xml(&objekte, wxString(), nullptr);
    // The handler refers to local variables of this test and must be gone before they are.
    set_Meldungsbox(nullptr);
    // The unknown kinds stay where they were; the placeholder is skipped.
    ASSERT_EQ(a->liste()->count_Objekte(), 5);
    EXPECT_EQ(a->liste()->Auswahl, -1);
    for (int i : {1, 3})
        EXPECT_NE(dynamic_cast<Fremdobjekt*>(a->liste()->get_Objekt(i)), nullptr) << i;
    // The group stood sixth in the document and moves up into the gap of the placeholder, so the
    // numbering has no hole.
    EXPECT_EQ(a->liste()->get_Objekt(4)->get_Reihenfolge(), 5);
    EXPECT_NE(dynamic_cast<Gruppe_Obj*>(a->liste()->get_Objekt(4)), nullptr);
    // Two elements of type Fremd give one message that names the type once.
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], wxString::FromUTF8("Objekte unbekannter Art wurden unverändert übernommen: \"Fremd\""));
    EXPECT_EQ(titel[0], "HV-Vazarizi Message 3.006");
}

// A copied object pastes with its texts as they were, an attribute's and an
// element's: every blank before and behind them, and a text of blanks only.
TEST_F(Zwischenablage, PastedTextsKeepEveryBlank)
{
    int x = 100;
    for (const Blanktext& t : blanktexte()) {
        SCOPED_TRACE(t.fall);
        // The same text serves as name and as note, and so passes through an attribute and an
        // element. In an attribute, XML turns bare line breaks and tabs into blanks unless they
        // are written as character references.
        a->add(new Notizkasten(x, 100, t.text, t.text));
        a->klicken(x + 10, 110);
        x += 40;
        a->tippen('C', true);
        b->tippen('V', true);
        auto* kopie = dynamic_cast<Notizkasten*>(b->auswahl());
        ASSERT_NE(kopie, nullptr);
        // Compared inside EXPECT_TRUE so that a failure prints the shortened text and not
        // thousands of blanks.
        EXPECT_TRUE(kopie->Bezeichnung == t.text) << lesbar(kopie->Bezeichnung);
        EXPECT_TRUE(kopie->notiz == t.text) << lesbar(kopie->notiz);
    }
}

// The children of a group keep their texts as they were, pasted from the
// clipboard and rebuilt from the group's drag document.
TEST_F(Zwischenablage, AGroupsChildrenKeepEveryBlankThroughTheClipboardAndTheDrag)
{
    std::vector<wxString> texte;
    for (const Blanktext& t : blanktexte())
        texte.push_back(t.text);
    const auto notizen = [](Gruppe_Obj* g) {
        std::vector<wxString> n;
        // A null group gives an empty list, so a failed cast shows up as a difference and not as a
        // crash. Children of another kind are left out, which shortens the list as well.
        for (Objekt* c = g ? g->get_Childs() : nullptr; c; c = c->get_next())
            if (auto* k = dynamic_cast<Notizkasten*>(c))
                n.push_back(k->notiz);
        return n;
    };
    const auto zeige = [](const std::vector<wxString>& n) {
        wxString s;
        for (const wxString& t : n)
            s << "<" << lesbar(t) << ">\n";
        return s;
    };

    Gruppe_Obj gruppe("Notizen");
    gruppe.set_IsTemp(4);  // as the editor groups
    for (size_t i = 0; i < texte.size(); ++i)
        gruppe.add_Child(new Notizkasten(100 + 30 * int(i), 100, wxString(), texte[i]), true);
    gruppe.update_bounds();
    {
        const DadaDrag sender(&gruppe);
        ASSERT_EQ("LIRVO_ID,Gruppe_Obj", sender.GetPreferredFormat().GetId());
        const wxDataFormat format = sender.GetPreferredFormat();
        // GetDataHere writes into memory of the caller, so the buffer needs the full size
        // beforehand.
        std::vector<char> bytes(sender.GetDataSize(format));
        ASSERT_TRUE(sender.GetDataHere(format, bytes.data()));
        const DadaDrag::Eigener_Drag eigener;
        DadaDrag empfaenger;
        ASSERT_TRUE(empfaenger.SetData(format, bytes.size(), bytes.data()));
        // The rebuilt object belongs to the caller from here on.
        std::unique_ptr<Objekt> gezogen(empfaenger.take_Objekt());
        const std::vector<wxString> n = notizen(dynamic_cast<Gruppe_Obj*>(gezogen.get()));
        EXPECT_TRUE(n == texte) << zeige(n);
    }

    // The group is a local variable, so the page gets a clone of its own on the heap.
    a->liste()->add_Objekt(gruppe.clone(), false);
    a->liste()->renumber_Objekte();
    // Copying takes the selection, so the group has to be in the list and selected first.
    a->liste()->select_Objekt(0, false, true);
    ASSERT_NE(dynamic_cast<Gruppe_Obj*>(a->auswahl()), nullptr);
    a->tippen('C', true);
    b->tippen('V', true);
    auto* kopie = dynamic_cast<Gruppe_Obj*>(b->auswahl());
    ASSERT_NE(kopie, nullptr);
    const std::vector<wxString> n = notizen(kopie);
    EXPECT_TRUE(n == texte) << zeige(n);
}

}  // namespace Zwischenablage_guitest
