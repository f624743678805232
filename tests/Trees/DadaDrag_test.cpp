// The drag data object: format table, format negotiation and the binary
// round trip between a sending and a receiving data object.
#include <gtest/gtest.h>
#include <wx/fs_mem.h>
#include <memory>
#include <vector>
#include "Objekt/CAN_attributes.h"
#include "Objekt/Geometrie_Obj.h"
#include "Objekt/Gruppe_Obj.h"
#include "Objekt/Objekt.h"
#include "Trees/Baumobjekte.h"
#include "Objekt/Fenster/DadaDrag.h"
#include "Objekt/Dragformat.h"

namespace {

// Lists the format ids that `d` offers in one direction, in table order. The file format shows up
// as "<files>".
std::vector<wxString> alle_Formate(const DadaDrag& d, wxDataObject::Direction dir)
{
    // GetAllFormats is not told the size of the array, so it must have room for the full table
    // whatever `dir` is; the loop then reads just the GetFormatCount(dir) entries that were
    // filled.
    std::vector<wxDataFormat> f(DadaDrag::get_Anzahl_Formate() + 1);
    d.GetAllFormats(f.data(), dir);
    std::vector<wxString> ids;
    for (size_t i = 0; i < d.GetFormatCount(dir); ++i)
        ids.push_back(f[i].GetType() == wxDF_FILENAME ? wxString("<files>") : f[i].GetId());
    return ids;
}

// Sends `d`'s data through a receiving data object, as the toolkit does.
std::unique_ptr<DadaDrag> empfangen(const DadaDrag& d)
{
    const wxDataFormat format = d.GetPreferredFormat();
    std::vector<char> bytes(d.GetDataSize(format));
    // EXPECT rather than ASSERT, because gtest's fatal checks need a function that returns void.
    EXPECT_TRUE(d.GetDataHere(format, bytes.data()));
    auto ziel = std::make_unique<DadaDrag>();
    EXPECT_TRUE(ziel->SetData(format, bytes.size(), bytes.data()));
    return ziel;
}

// Takes position and size but stores edges: 3, 4, 100, 40 gives right edge 103 and lower edge 44.
// The caller must hand the raw pointer to an owner, here a unique_ptr or a group's add_Child.
Rectangle_Obj* rechteck(int x, int y, int w, int h, const wxString& name)
{
    auto* r = new Rectangle_Obj();
    r->x_l = x;
    r->y_o = y;
    r->x_r = x + w;
    r->y_u = y + h;
    r->Bezeichnung = name;
    return r;
}

}

TEST(DadaDrag, FormatTableListsTheRowsOfThisBuildInOrderWithTheFileFormatLast)
{
    DadaDrag leer;
    std::vector<wxString> ids;
    for (const wxString& id : alle_Formate(leer, wxDataObject::Set))
        if (!id.StartsWith("LIRVO_ID,Test"))
            ids.push_back(id);
    const std::vector<wxString> erwartet = {"LIRVO_ID,CAN_OBJ",
                                            "LIRVO_ID,CAN_Symbol",
                                            "LIRVO_ID,CAN_Text",
                                            "LIRVO_ID,datObjekt",
                                            "LIRVO_ID,LinkObj",
                                            "LIRVO_ID,PontorLinkObj",
                                            "LIRVO_ID,Objekt",
                                            "LIRVO_ID,CAN_Quendel_OBJ",
                                            "LIRVO_ID,Quendel_OBJ",
                                            "LIRVO_ID,Pic_Obj",
                                            "LIRVO_ID,CAN_Oriel_Mon_Obj",
                                            "LIRVO_ID,Oriel_Mon_OBJ",
                                            "LIRVO_ID,CAN_Pontor_OBJ",
                                            "LIRVO_ID,Pontor_OBJ",
                                            "LIRVO_ID,Linie_Obj",
                                            "LIRVO_ID,Gruppe_Obj",
                                            "LIRVO_ID,Button_Obj_Morsk",
                                            "LIRVO_ID,Button_Obj_Lirvo",
                                            "LIRVO_ID,Button_Obj_Pontor",
                                            "LIRVO_ID,Toggle_Img_Obj",
                                            "LIRVO_ID,Toggle_Text_Obj",
                                            "LIRVO_ID,PM_Obj",
                                            "LIRVO_ID,CAN_Qztech_Obj",
                                            "LIRVO_ID,CAN_Qztech_Text",
                                            "LIRVO_ID,wiz_accept",
                                            "LIRVO_ID,Qztech_Sel_File",
                                            "LIRVO_ID,Toggle_Text_Qztech",
                                            "LIRVO_ID,Toggle_Link",
                                            "LIRVO_ID,Rectangle_Obj",
                                            "LIRVO_ID,Circle_Obj",
                                            "LIRVO_ID,Value_Obj_TextFo",
                                            "LIRVO_ID,Button_Obj_TextFo",
                                            "LIRVO_ID,Link_Obj_TextFo",
                                            "LIRVO_ID,Text_Obj_TextFo",
                                            "LIRVO_ID,Spacer_Obj_TextFo",
                                            "LIRVO_ID,Line_Obj_TextFo",
                                            "<files>"};
    // Compares the whole list: a row that is added, removed or moved fails here and has to be
    // entered above at its place.
    EXPECT_EQ(erwartet, ids);
    EXPECT_EQ(alle_Formate(leer, wxDataObject::Set), alle_Formate(leer, wxDataObject::Get));
}

TEST(DadaDrag, FormatCountsWithAndWithoutACarriedObject)
{
    // The rows of the table plus one for the file format.
    const size_t alle = get_Dragformate().size() + 1;
    std::unique_ptr<Objekt> r(rechteck(0, 0, 10, 10, "R"));
    DadaDrag mit(r.get());
    DadaDrag ohne;
    EXPECT_EQ("LIRVO_ID,Rectangle_Obj", mit.GetPreferredFormat(wxDataObject::Set).GetId());
    // A carried object narrows the Get direction to its own format, while Set still accepts the
    // full table.
    EXPECT_EQ(1u, mit.GetFormatCount(wxDataObject::Get));
    EXPECT_EQ(std::vector<wxString>{"LIRVO_ID,Rectangle_Obj"}, alle_Formate(mit, wxDataObject::Get));
    EXPECT_EQ(alle, mit.GetFormatCount(wxDataObject::Set));
    // Both is answered with 0, with or without an object; callers have to ask for one direction.
    EXPECT_EQ(0u, mit.GetFormatCount(wxDataObject::Both));
    EXPECT_EQ(alle, ohne.GetFormatCount(wxDataObject::Get));
    EXPECT_EQ(alle, ohne.GetFormatCount(wxDataObject::Set));
    EXPECT_EQ(0u, ohne.GetFormatCount(wxDataObject::Both));
    // With nothing to send, the preferred format is the bare prefix without a class name.
    EXPECT_EQ("LIRVO_ID", ohne.GetPreferredFormat().GetId());

    // Taking the object empties the data object.
    std::unique_ptr<Objekt> genommen(mit.take_Objekt());
    ASSERT_TRUE(genommen);
    // The data object holds a copy, so `r` keeps its rectangle and the two pointers are freed
    // separately.
    EXPECT_NE(r.get(), genommen.get());
    EXPECT_EQ(nullptr, mit.take_Objekt());
    // After the take, Get goes back from one format to the full count, as for an object built
    // empty.
    EXPECT_EQ(alle, mit.GetFormatCount(wxDataObject::Get));
}

TEST(DadaDrag, ClassesWithoutARowCarryNothingAndGiveNoData)
{
    std::vector<std::unique_ptr<Objekt>> objekte;
    objekte.emplace_back(new can_dummy());
    // datObjekt does have a row in the table, but that serves receipt only; as a source it behaves
    // like the classes without one.
    objekte.emplace_back(new datObjekt("/x/a.dat", "a", 1, 2, 140));
    objekte.emplace_back(new fktObjekt());
    for (auto& o : objekte) {
        DadaDrag d(o.get());
        EXPECT_EQ("LIRVO_ID", d.GetPreferredFormat().GetId());
        EXPECT_EQ(nullptr, d.get_Objekt());
        // This format is in the table, so the size 0 and the refusal below come from the missing
        // object, not from an unknown id.
        const wxDataFormat f("LIRVO_ID,Objekt");
        EXPECT_EQ(0u, d.GetDataSize(f));
        char b[4] = {};
        EXPECT_FALSE(d.GetDataHere(f, b));
    }
    DadaDrag nichts(nullptr);
    EXPECT_EQ(nullptr, nichts.get_Objekt());
}

TEST(DadaDrag, RoundTripGivesTheSameBytesAndALongPayloadArrivesWhole)
{
    // 3000 characters push the data well past 1024 bytes, and the umlauts below check that text
    // other than ASCII survives.
    std::unique_ptr<Objekt> original(rechteck(3, 4, 100, 40, wxString('x', 3000)));
    original->simple_bez = wxString::FromUTF8("Größe");
    original->Sondertype = 7;
    Objektpuffer erwartet;
    original->scatter_all(erwartet);
    // Guards the test itself: with a shorter payload the rest would pass without showing that long
    // data arrives whole.
    ASSERT_GT(erwartet.GetDataLen(), 1024u);

    DadaDrag sender(original.get());
    const wxDataFormat f = sender.GetPreferredFormat();
    ASSERT_EQ(erwartet.GetDataLen(), sender.GetDataSize(f));
    std::vector<char> bytes(sender.GetDataSize(f));
    ASSERT_TRUE(sender.GetDataHere(f, bytes.data()));
    // The data sent is exactly what scatter_all writes, with no header or padding around it.
    EXPECT_EQ(0, memcmp(erwartet.GetData(), bytes.data(), bytes.size()));

    auto empfaenger = empfangen(sender);
    std::unique_ptr<Objekt> obj(empfaenger->take_Objekt());
    auto* r = dynamic_cast<Rectangle_Obj*>(obj.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(original->Bezeichnung, r->Bezeichnung);
    EXPECT_EQ(original->simple_bez, r->simple_bez);
    EXPECT_EQ(7, r->Sondertype);
    // Left 3 and top 4 come back with right 3 + 100 and bottom 4 + 40.
    EXPECT_EQ((std::vector<int>{3, 4, 103, 44}), (std::vector<int>{r->x_l, r->y_o, r->x_r, r->y_u}));
}

TEST(DadaDrag, ReceivedDataObjectsAndUnknownFormats)
{
    // datObjekt is taken on receipt although it is never sent.
    datObjekt dat("/x/a.dat", "a", 3, 2, 140);
    // The buffer is filled by hand because a sender built from a datObjekt gives no data.
    Objektpuffer b;
    dat.scatter_all(b);
    DadaDrag d;
    EXPECT_TRUE(d.SetData(wxDataFormat("LIRVO_ID,datObjekt"), b.GetDataLen(), b.GetData()));
    std::unique_ptr<Objekt> o(d.take_Objekt());
    ASSERT_TRUE(dynamic_cast<datObjekt*>(o.get()));
    EXPECT_EQ("/x/a.dat", static_cast<datObjekt*>(o.get())->Pfad);

    // An unknown format: nothing carried, no files, still true.
    EXPECT_TRUE(d.SetData(wxDataFormat("LIRVO_ID,Gibtsnicht"), b.GetDataLen(), b.GetData()));
    EXPECT_EQ(nullptr, d.take_Objekt());
    EXPECT_TRUE(d.get_filenames().empty());

    // File names arrive through the file format.
    const char uris[] = "file:///tmp/eins.xml\r\nfile:///tmp/zwei.png\r\n";
    // sizeof counts the closing zero of the literal, which is not part of the URI list, hence the
    // - 1.
    EXPECT_TRUE(d.SetData(wxDataFormat(wxDF_FILENAME), sizeof(uris) - 1, uris));
    EXPECT_EQ(nullptr, d.take_Objekt());
    const wxArrayString namen = d.get_filenames();
    // Must be fatal: the lines below index the array.
    ASSERT_EQ(2u, namen.size());
    EXPECT_EQ("/tmp/eins.xml", namen[0]);
    EXPECT_EQ("/tmp/zwei.png", namen[1]);
}

TEST(DadaDrag, AGroupIsRebuiltOnlyWhileThisProcessRunsTheDrag)
{
    Gruppe_Obj g("Bündel");
    // An arbitrary mark that lets the copy be recognised after the round trip.
    g.set_IsTemp(5);
    g.add_Child(rechteck(0, 0, 10, 10, "a"), true);
    g.add_Child(rechteck(20, 30, 10, 10, "b"), true);
    DadaDrag sender(&g);
    // The group's format is offered even with no drag running; the refusal comes on the receiving
    // side.
    ASSERT_EQ("LIRVO_ID,Gruppe_Obj", sender.GetPreferredFormat().GetId());

    // Outside a drag of this process the in-memory document may be stale.
    EXPECT_EQ(nullptr, empfangen(sender)->take_Objekt());

    // Has to be a named local that exists before the receipt: an unnamed temporary would end with
    // its own statement, and the group would be refused as above.
    const DadaDrag::Eigener_Drag eigener;
    // The receiver is a temporary that dies at the end of this statement; the object taken out of
    // it lives on in `o`.
    std::unique_ptr<Objekt> o(empfangen(sender)->take_Objekt());
    auto* kopie = dynamic_cast<Gruppe_Obj*>(o.get());
    ASSERT_TRUE(kopie);
    EXPECT_EQ(5, kopie->get_IsTemp());
    // Both rectangles must come along, not just the group's own fields.
    EXPECT_EQ(2, kopie->count_Childs());
}
