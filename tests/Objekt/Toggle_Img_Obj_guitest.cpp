// The value-dependent picture: defaults, binary and XML forms with the three
// destinations of the picture bytes, copies, loading with its fallbacks and
// message 1.068, the export's picture lookup, drawing and the property command.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <functional>
#include <memory>
#include <unistd.h>
#include "Basis/Meldungsbox.h"
#include "Dialoge/MyToggle_Obj_prop.h"
#include "Objekt/Dragformat.h"
#include "Objekt/Eigenschaftsdialog.h"
#include "Objekt/Objekt_Ladekontext.h"
#include "Objekt/Objektfabrik.h"
#include "Objekt/Toggle_Img_Obj.h"
#include "Objekt/Vorlagendaten.h"
#include "dialog_hook.h"
#include "objekt_testhilfen.h"
#include "support/temp_dir.h"
#include "toggle_img_testhilfen.h"

namespace Toggle_Img_Obj_guitest {

using namespace toggleimgtest;

namespace {
int oeffne(Toggle_Img_Obj& t, Objektliste* liste, std::function<int(MyToggle_Obj_prop&)> antwort)
{
    return objtest::beantworte<MyToggle_Obj_prop>([&] { bearbeite_Eigenschaften(t, liste); }, antwort);
}
}  // namespace

TEST(ToggleImgProperties, PictureModeFilledFromTheObjectAndCancelChangesNothing)
{
    hvtest::TempDir dir;
    objtest::Testseite seite;
    auto* t = new Toggle_Img_Obj();
    t->x_r = 20, t->y_u = 20;
    t->anz = 3, t->preview = 1, t->can_bez = "Wert";
    t->values[0] = 10, t->values[1] = 20;
    t->Pfad[1] = dir.write("b.png", png(5, 5, 100));
    t->load_Images(wxString(), nullptr);
    seite.aktuell->set_first(t);
    const int vorher = seite.aktuell->count_Undo();
    const Bilddaten alt = t->Bilder[1];
    EXPECT_EQ(oeffne(*t, seite.aktuell,
                     [&](MyToggle_Obj_prop& d) {
                         EXPECT_EQ(d.get_dialog_mode(), 0);
                         EXPECT_EQ(d.get_anz(), 3);
                         EXPECT_EQ(d.get_preview(), 1);
                         EXPECT_EQ(d.get_value(1), 20);
                         EXPECT_EQ(d.image_paths[1], t->Pfad[1]);
                         EXPECT_EQ(d.state_images[1].GetWidth(), 5);
                         EXPECT_TRUE(d.button_load_image->IsShown());
                         EXPECT_FALSE(d.choice_link->IsShown());
                         d.image_paths[0] = "/x.png";
                         return int(wxID_CANCEL);
                     }),
              1);
    EXPECT_TRUE(t->Pfad[0].empty());
    EXPECT_EQ(t->Bilder[1], alt);
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);

    // OK without a change adds no undo step.
    oeffne(*t, seite.aktuell, [](MyToggle_Obj_prop&) { return int(wxID_OK); });
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher);
    EXPECT_EQ(t->Bilder[1], alt);
}

TEST(ToggleImgProperties, OkReloadsChangedEntriesWithOneUndoStep)
{
    hvtest::TempDir dir;
    objtest::Testseite seite;
    auto* t = new Toggle_Img_Obj();
    t->x_r = 20, t->y_u = 20;
    t->anz = 5;
    t->values[3] = 33;
    t->Pfad[1] = dir.write("b.png", png(5, 5, 100));
    t->Pfad[3] = dir.write("d.png", png(3, 3, 1));
    t->load_Images(wxString(), nullptr);
    seite.aktuell->set_first(t);
    const int vorher = seite.aktuell->count_Undo();
    const Bilddaten d_alt = t->Bilder[3];
    // The file of entry 1 changes on disk and is chosen again.
    dir.write("b.png", png(6, 6, 50));
    const wxString neu = dir.write("neu.png", png(7, 7, 70));
    oeffne(*t, seite.aktuell, [&](MyToggle_Obj_prop& d) {
        // The last two states go; the others keep their places.
        wxCommandEvent e;
        for (int i = 0; i < 4; ++i)
            d.on_next_state(e);
        d.on_remove_state(e);
        d.on_remove_state(e);
        EXPECT_EQ(d.get_anz(), 3);
        d.image_changed[1] = true;
        d.image_paths[0] = neu;
        d.image_paths[3] = "/egal.png";
        return int(wxID_OK);
    });
    EXPECT_EQ(seite.aktuell->count_Undo(), vorher + 1);
    auto* n = dynamic_cast<Toggle_Img_Obj*>(seite.aktuell->first);
    ASSERT_EQ(n, t);
    EXPECT_EQ(t->anz, 3);
    EXPECT_EQ(t->Pfad[0], neu);
    EXPECT_EQ(als_text(t->Bilder[0]), png(7, 7, 70));
    EXPECT_EQ(als_text(t->Bilder[1]), png(6, 6, 50));
    // Entries from the new count on are not touched, nor their thresholds.
    EXPECT_EQ(t->Bilder[3], d_alt);
    EXPECT_EQ(t->values[3], 33);
    EXPECT_TRUE(t->rerender);
    EXPECT_EQ(t->image.GetWidth(), 7);
}

TEST(ToggleImgProperties, GifOfferedOnlyOffTheControllerPages)
{
    // Without a page the pictures may be GIF files.
    objtest::Testseite seite;
    auto* t = new Toggle_Img_Obj();
    seite.aktuell->set_first(t);
    bool gif = false;
    oeffne(*t, seite.aktuell, [&](MyToggle_Obj_prop& d) {
        objtest::DialogHook datei([&](wxDialog* f) {
            auto* datei_dlg = dynamic_cast<wxFileDialog*>(f);
            gif = datei_dlg && datei_dlg->GetWildcard().Contains("*.gif");
            return int(wxID_CANCEL);
        });
        wxCommandEvent e;
        d.on_load_image(e);
        return int(wxID_CANCEL);
    });
    EXPECT_TRUE(gif);
}

TEST(ToggleImgProperties, TheFirstPictureShownGivesTheObjectItsSize)
{
    hvtest::TempDir dir;
    // A picture chosen for another state than the shown one leaves the
    // empty frame as it was; one for the shown state sizes it like the
    // picture, in the same undo step.
    const struct
    {
        int zustand;
        int breite, hoehe;
    } faelle[] = {{1, 20, 20}, {0, 7, 9}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zustand);
        objtest::Testseite seite;
        auto* t = new Toggle_Img_Obj();
        t->x_l = 5, t->y_o = 6, t->x_r = 25, t->y_u = 26;
        seite.aktuell->set_first(t);
        ASSERT_FALSE(t->zeigt_Bild());
        const wxString datei = dir.write("sieben.png", png(7, 9, 10));
        oeffne(*t, seite.aktuell, [&](MyToggle_Obj_prop& d) {
            d.image_paths[f.zustand] = datei;
            return int(wxID_OK);
        });
        EXPECT_EQ(t->Pfad[f.zustand], datei);
        EXPECT_EQ(t->x_l, 5);
        EXPECT_EQ(t->y_o, 6);
        EXPECT_EQ(t->x_r, 5 + f.breite);
        EXPECT_EQ(t->y_u, 6 + f.hoehe);
        EXPECT_EQ(seite.aktuell->count_Undo(), 1);
        auto* vorher = dynamic_cast<Toggle_Img_Obj*>(seite.aktuell->Undo->first);
        ASSERT_TRUE(vorher);
        EXPECT_EQ(vorher->x_r, 25);
        EXPECT_EQ(vorher->Pfad[f.zustand], "");
    }
}

}  // namespace Toggle_Img_Obj_guitest
