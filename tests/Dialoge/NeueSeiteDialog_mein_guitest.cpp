// The new-page dialog: the offered page types, the choice restored from and
// stored into the settings, the getters per type, the range check of the page
// size with its balloon tip, picture clicks and double-click confirmation.
#include <gtest/gtest.h>
#include "Hauptfenster/Eigene/NeueSeiteDialog_mein.h"
#include "LirvoApp.h"
#include <wx/iconbndl.h>
#include "../Verwaltung/projekt_seiten.h"
#include "../Verwaltung/verwaltung_testhilfen.h"

namespace NeueSeiteDialog_mein_guitest {

namespace {

// Builds the dialog without showing it, works its controls and handlers directly, and reads the
// outcome from the getters, the settings and the return code. Stored values are written first and
// the dialog is built after them, so checking what is restored takes a new dialog. The fixture
// swaps the hint function shared by the dialogs for one that records into blasen, which turns a
// refused page size into a record to check. The last two tests do without the fixture and register
// page types themselves, for as long as their entry object lives.
struct Blase
{
    // Points at a control of the dialog under test and does not own it, so it may be compared only
    // while that dialog lives.
    wxWindow* feld;
    wxString titel, text;
};

class NeueSeiteDialogTest : public hvtest::VerwaltungsTest
{
protected:
    void SetUp() override
    {
        VerwaltungsTest::SetUp();
        altes_Datenverzeichnis = Datenverzeichnis;
        // The slash belongs to the value: file names such as "res/dlg_lirvo.ico" are appended to
        // it directly.
        Datenverzeichnis = HV_DATA_DIR "/";
        // The hint function is static, not part of one dialog, and this lambda holds the fixture's
        // address. It therefore has to be taken out again in TearDown, before the fixture is
        // destroyed.
        NeueSeiteDialog_mein::set_Hinweis([this](wxWindow* feld, const wxString& titel, const wxString& text) {
            blasen.push_back({feld, titel, text});
        });
    }
    void TearDown() override
    {
        NeueSeiteDialog_mein::set_Hinweis(nullptr);
        Datenverzeichnis = altes_Datenverzeichnis;
        VerwaltungsTest::TearDown();
    }
    // Takes UTF-8 text. Call it before building the dialog that is to find the value.
    static void setze(const char* key, const char* wert) { Registry().write_string(key, wxString::FromUTF8(wert)); }
    static wxString lies(const char* key) { return Registry().read_string(key); }
    // OK as far as the dialog's own check: true when the default handling follows.
    static bool ok_klicken(NeueSeiteDialog_mein& d)
    {
        // Calls the handler directly, so the stock handling that would close the dialog does not
        // run and the dialog can be used further. An event starts out unskipped; GetSkipped is
        // true only when on_OK passed it on.
        wxCommandEvent e(wxEVT_BUTTON, wxID_OK);
        e.SetEventObject(d.button_OK);
        d.on_OK(e);
        return e.GetSkipped();
    }
    static void maus(wxWindow* w, wxEventType typ)
    {
        // ProcessEvent runs the handlers before it returns, so the effect of the click can be
        // checked on the next line.
        wxMouseEvent e(typ);
        e.SetEventObject(w);
        w->GetEventHandler()->ProcessEvent(e);
    }
    static bool pontor_aktiv(const NeueSeiteDialog_mein& d)
    {
        // Counts the enabled ones among seven controls, which must switch together: 7 gives true
        // and 0 gives false, while a mixed state such as 3 is reported as a failure and also gives
        // false.
        int an = 0;
        for (wxWindow* w : std::initializer_list<wxWindow*>{d.label_Aufloesung, d.text_Resolution_X, d.label_x,
                                                            d.text_Resolution_Y, d.label_Hintergrund,
                                                            d.colourPicker_Hintergrund, d.checkBox_Transparent})
            an += w->IsEnabled();
        EXPECT_TRUE(an == 0 || an == 7) << an << " of the interface-device controls enabled";
        return an == 7;
    }

    // The global's value from before the test, put back in TearDown so that later tests find it
    // unchanged.
    wxString altes_Datenverzeichnis;
    // As a member it exists before SetUp and outlasts TearDown, and so every dialog these tests
    // build.
    hvtest::Testfamilien familien;
    // One record per hint, in the order they came. It collects over all dialogs of a test, so a
    // test that counts per case must clear it.
    std::vector<Blase> blasen;
};

TEST_F(NeueSeiteDialogTest, FirstUseOffersControllerPageWithDefaults)
{
    NeueSeiteDialog_mein d(nullptr);
    // The dialog says what it is for (before, its title bar was empty).
    EXPECT_EQ(d.GetTitle(), "Neue Seite");
    EXPECT_EQ(d.label_Auswahl->GetLabel(), wxString::FromUTF8("Bitte w\xC3\xA4hlen Sie einen Seitentyp"));
    // The literal is split after \xBC because the following "b" is a hex digit and would be read
    // as part of the escape. "\xA4hlen" above needs no split, as "h" is none.
    EXPECT_EQ(d.gruppe(3)->radio->GetLabel(), wxString::FromUTF8("Funktions\xC3\xBC" "bersichts Seite"));
    EXPECT_EQ(d.gruppe(2)->radio->GetLabel(), "Pontor Seite");
    EXPECT_EQ(d.gruppe(4)->radio->GetLabel(), wxString::FromUTF8("Text-Funktions\xC3\xBC" "bersichts Seite"));
    EXPECT_EQ(d.gruppe(0)->radio->GetLabel(), "Lirvo Seite");
    EXPECT_TRUE(d.gruppe(3)->radio->GetValue());
    EXPECT_FALSE(pontor_aktiv(d));
    EXPECT_EQ(d.text_Resolution_X->GetValue(), "1024");
    EXPECT_EQ(d.text_Resolution_Y->GetValue(), "768");
    EXPECT_EQ(d.text_Resolution_X->GetToolTipText(), "1 - 4096");
    EXPECT_EQ(d.colourPicker_Hintergrund->GetColour(), *wxWHITE);
    EXPECT_FALSE(d.checkBox_Transparent->GetValue());
    EXPECT_TRUE(d.button_OK->IsEnabled());
    // The device icons in place of the placeholder; each file holds three sizes.
    const std::pair<wxStaticBitmap*, const char*> icons[] = {{d.gruppe(3)->bild, "dlg_morsk.ico"},
                                                             {d.gruppe(2)->bild, "dlg_pontor.ico"},
                                                             {d.gruppe(4)->bild, "dlg_fennicS.ico"},
                                                             {d.gruppe(0)->bild, "dlg_lirvo.ico"}};
    for (const auto& [bild, datei] : icons) {
        const wxBitmap b = bild->GetBitmap();
        ASSERT_TRUE(b.IsOk()) << datei;
        EXPECT_EQ(b.GetSize(), wxSize(32, 32)) << datei;
        EXPECT_TRUE(b.ConvertToImage().HasAlpha()) << datei;
        // Reads the file itself, beside the bitmap the dialog shows, because the bitmap holds just
        // the one size that was picked.
        const wxIconBundle bundle(Datenverzeichnis + "res/" + datei, wxBITMAP_TYPE_ICO);
        EXPECT_EQ(bundle.GetIconCount(), 3u) << datei;
        // An exact size is looked up without scaling, so a width of 64 proves that the file holds
        // such a picture.
        EXPECT_EQ(bundle.GetIconOfExactSize(64).GetWidth(), 64) << datei;
    }

    EXPECT_TRUE(ok_klicken(d));
    EXPECT_TRUE(blasen.empty());
    EXPECT_EQ(d.get_Seitentyp(), 3);
    // The controller page has its own size and is transparent, whatever the fields say: they still
    // show 1024 x 768 and an unticked box here.
    EXPECT_EQ(d.get_Resolution_X(), 430);
    EXPECT_EQ(d.get_Resolution_Y(), 242);
    EXPECT_TRUE(d.get_Transparent());
}

TEST_F(NeueSeiteDialogTest, StoredTypeIsChosenAgain)
{
    struct Fall { const char* gespeichert; int typ; bool pontor; };
    // Only the whole text of an offered type counts. "2x" is not read as 2, "1" is a number but no
    // offered type, and "7", "-1" and "zwei" likewise fall back to the controller page, 3.
    for (const Fall& f : {Fall{"2", 2, true}, Fall{"0", 0, false}, Fall{"4", 4, false}, Fall{"3", 3, false},
                          Fall{"1", 3, false}, Fall{"7", 3, false}, Fall{"-1", 3, false}, Fall{"zwei", 3, false},
                          Fall{"2x", 3, false}}) {
        setze("Seitentyp", f.gespeichert);
        NeueSeiteDialog_mein d(nullptr);
        EXPECT_EQ(d.get_Seitentyp(), f.typ) << f.gespeichert;
        EXPECT_EQ(pontor_aktiv(d), f.pontor) << f.gespeichert;
    }
}

TEST_F(NeueSeiteDialogTest, GettersPerChosenType)
{
    setze("Pontor_Resolution_X", "640");
    setze("Pontor_Resolution_Y", "480");
    setze("Pontor_Transparent", "1");
    struct Fall { int typ; int x, y; bool transparent; };
    NeueSeiteDialog_mein d(nullptr);
    // One dialog is switched through the types, so the stored 640 x 480 stays in the fields
    // throughout. Only type 2 hands it out; 4 and 0 answer 1024 x 768 and 3 answers 430 x 242.
    for (const Fall& f : {Fall{2, 640, 480, true}, Fall{4, 1024, 768, false}, Fall{0, 1024, 768, false},
                          Fall{3, 430, 242, true}}) {
        d.set_Seitentyp(f.typ);
        EXPECT_EQ(d.get_Seitentyp(), f.typ);
        EXPECT_EQ(d.get_Resolution_X(), f.x) << f.typ;
        EXPECT_EQ(d.get_Resolution_Y(), f.y) << f.typ;
        EXPECT_EQ(d.get_Transparent(), f.transparent) << f.typ;
        EXPECT_EQ(d.get_Hintergrundfarbe(), *wxWHITE);
    }
}

TEST_F(NeueSeiteDialogTest, OkRefusesSizesOutsideTheRangeAtTheFirstFailingField)
{
    struct Fall { const char* x; const char* y; bool ok; int feld; };  // feld 0 width, 1 height
    // Both limits are inclusive: 1 and 4096 pass, 0 and 4097 do not. With both fields wrong, as in
    // 5000 x 99999, only the width is reported. "12a" is refused and not cut to 12. A passing case
    // has no field, hence -1.
    const Fall faelle[] = {{"5000", "99999", false, 0}, {"0", "768", false, 0}, {"", "", false, 0},
                           {"12a", "768", false, 0},   {"1024", "4097", false, 1}, {"1024", "", false, 1},
                           {"1", "4096", true, -1},    {"4096", "1", true, -1}};
    for (const Fall& f : faelle) {
        setze("Seitentyp", "2");
        NeueSeiteDialog_mein d(nullptr);
        // ChangeValue sends no text event, so nothing but the check at OK judges the value.
        d.text_Resolution_X->ChangeValue(f.x);
        d.text_Resolution_Y->ChangeValue(f.y);
        blasen.clear();
        EXPECT_EQ(ok_klicken(d), f.ok) << f.x << " x " << f.y;
        if (f.ok) {
            EXPECT_TRUE(blasen.empty());
            continue;
        }
        // Exactly one hint, as the check stops at the first failing field. The ASSERT also guards
        // the access to blasen[0] below.
        ASSERT_EQ(blasen.size(), 1u) << f.x << " x " << f.y;
        EXPECT_EQ(blasen[0].feld, f.feld == 0 ? d.text_Resolution_X : d.text_Resolution_Y);
        EXPECT_EQ(blasen[0].titel, wxString::FromUTF8("Ung\xC3\xBCltige Eingabe"));
        EXPECT_EQ(blasen[0].text, "Wert muss zwischen 1 und 4096 liegen");
    }
}

TEST_F(NeueSeiteDialogTest, StoredBadWidthBlocksOkEvenForAnotherType)
{
    setze("Seitentyp", "0");
    // A width the user cannot correct at first: with type 0 chosen its field is disabled, yet the
    // check at OK still reads it.
    setze("Pontor_Resolution_X", "0");
    NeueSeiteDialog_mein d(nullptr);
    EXPECT_FALSE(d.text_Resolution_X->IsEnabled());
    EXPECT_FALSE(ok_klicken(d));
    ASSERT_EQ(blasen.size(), 1u);
    EXPECT_EQ(blasen[0].feld, d.text_Resolution_X);
    // The user chooses the interface device, corrects the width and goes back.
    d.set_Seitentyp(2);
    d.text_Resolution_X->ChangeValue("800");
    d.set_Seitentyp(0);
    // The corrected 800 stays in the field after the change back to type 0, so the check passes
    // now.
    EXPECT_TRUE(ok_klicken(d));
}

TEST_F(NeueSeiteDialogTest, SaveStoresTheChoiceAndTheInterfaceDeviceValues)
{
    {
        NeueSeiteDialog_mein d(nullptr);
        d.set_Seitentyp(2);
        d.text_Resolution_X->ChangeValue("800");
        d.text_Resolution_Y->ChangeValue("480");
        d.checkBox_Transparent->SetValue(true);
        d.colourPicker_Hintergrund->SetColour(*wxRED);
        ASSERT_TRUE(ok_klicken(d));
        // Saving is a call of its own after the check; the stored texts are read once this dialog
        // is gone.
        d.save_Auswahl();
        EXPECT_EQ(d.get_Hintergrundfarbe(), *wxRED);
        EXPECT_EQ(d.get_Transparent(), true);
        EXPECT_EQ(d.get_Resolution_Y(), 480);
        EXPECT_EQ(d.get_Resolution_X(), 800);
        EXPECT_EQ(d.get_Seitentyp(), 2);
    }
    EXPECT_EQ(lies("Seitentyp"), "2");
    EXPECT_EQ(lies("Pontor_Resolution_X"), "800");
    EXPECT_EQ(lies("Pontor_Resolution_Y"), "480");
    EXPECT_EQ(lies("Pontor_Transparent"), "1");
    // The colour is stored as a text that wxColour can read again, which the next dialog proves by
    // showing red.
    EXPECT_EQ(lies("Pontor_background_colour"), "rgb(255, 0, 0)");

    // Another type stores what the disabled fields show.
    {
        NeueSeiteDialog_mein d(nullptr);
        EXPECT_EQ(d.get_Seitentyp(), 2);
        EXPECT_EQ(d.colourPicker_Hintergrund->GetColour(), *wxRED);
        EXPECT_TRUE(d.checkBox_Transparent->GetValue());
        d.set_Seitentyp(4);
        d.checkBox_Transparent->SetValue(false);
        d.save_Auswahl();
        // The getter answers the fixed width of type 4, while the width stored below is still the
        // 800 of the disabled field. Saving must therefore take the fields and not the getters.
        EXPECT_EQ(d.get_Resolution_X(), 1024);
    }
    EXPECT_EQ(lies("Seitentyp"), "4");
    EXPECT_EQ(lies("Pontor_Resolution_X"), "800");
    EXPECT_EQ(lies("Pontor_Resolution_Y"), "480");
    EXPECT_EQ(lies("Pontor_Transparent"), "0");
}

TEST_F(NeueSeiteDialogTest, StoredFlagAndColourTexts)
{
    struct Fall { const char* flag; bool an; const char* farbe; wxColour erwartet; };
    // Any number other than 0 switches the flag on, so "5" does, while an empty text and "ja"
    // leave it off. A colour may be written as #RRGGBB or rgb(); what cannot be read as a colour
    // gives white.
    for (const Fall& f : {Fall{"5", true, "#00FF00", wxColour(0, 255, 0)}, Fall{"0", false, "rgb(1, 2, 3)", wxColour(1, 2, 3)},
                          Fall{"", false, "", *wxWHITE}, Fall{"ja", false, "kein Farbwert", *wxWHITE}}) {
        setze("Pontor_Transparent", f.flag);
        setze("Pontor_background_colour", f.farbe);
        NeueSeiteDialog_mein d(nullptr);
        EXPECT_EQ(d.checkBox_Transparent->GetValue(), f.an) << f.flag;
        EXPECT_EQ(d.get_Hintergrundfarbe(), f.erwartet) << f.farbe;
    }
}

TEST_F(NeueSeiteDialogTest, PictureClickChoosesAndDoubleClickConfirms)
{
    NeueSeiteDialog_mein d(nullptr);
    // A known start value: the single clicks below must leave it at 0, because they choose a type
    // without confirming.
    d.SetReturnCode(0);
    maus(d.gruppe(2)->bild, wxEVT_LEFT_UP);
    EXPECT_EQ(d.get_Seitentyp(), 2);
    EXPECT_TRUE(pontor_aktiv(d));
    maus(d.gruppe(0)->bild, wxEVT_LEFT_UP);
    EXPECT_EQ(d.get_Seitentyp(), 0);
    EXPECT_FALSE(pontor_aktiv(d));
    EXPECT_EQ(d.GetReturnCode(), 0);

    // A double-click runs the same check as OK before it confirms.
    d.text_Resolution_Y->ChangeValue("0");
    // The height of 0 blocks the confirmation although type 4 does not use the field.
    maus(d.gruppe(4)->radio, wxEVT_LEFT_DCLICK);
    EXPECT_EQ(d.GetReturnCode(), 0);
    ASSERT_EQ(blasen.size(), 1u);
    EXPECT_EQ(blasen[0].feld, d.text_Resolution_Y);
    d.text_Resolution_Y->ChangeValue("600");
    for (wxWindow* w : std::initializer_list<wxWindow*>{d.gruppe(3)->radio, d.gruppe(3)->bild, d.gruppe(2)->radio,
                                                        d.gruppe(2)->bild, d.gruppe(4)->radio, d.gruppe(4)->bild,
                                                        d.gruppe(0)->radio, d.gruppe(0)->bild}) {
        // Reset for each control, or the wxID_OK of the previous double-click would let a dead
        // control pass.
        d.SetReturnCode(0);
        maus(w, wxEVT_LEFT_DCLICK);
        EXPECT_EQ(d.GetReturnCode(), wxID_OK);
    }
}

TEST(NeueSeiteDialogTypen, OnlyRegisteredPageTypesAreOffered)
{
    // Only the interface device is registered here (besides any page class of
    // the program itself).
    Seitentyp_Eintrag pontor("Testseite_nur_2", 2, &hvtest::detail::lade<2>, &hvtest::detail::neu<2>);
    EXPECT_TRUE(NeueSeiteDialog_mein::hat_Seitentypen());
    EXPECT_FALSE(NeueSeiteDialog_mein::wird_angeboten(1));
    NeueSeiteDialog_mein d(nullptr);
    const std::pair<int, wxRadioButton*> radios[] = {
        {3, d.gruppe(3)->radio}, {2, d.gruppe(2)->radio}, {4, d.gruppe(4)->radio}, {0, d.gruppe(0)->radio}};
    // IsShown tells the control's own state and not that of its parent, so it works although the
    // dialog is not on screen.
    for (const auto& [typ, radio] : radios)
        EXPECT_EQ(radio->IsShown(), Seitenverwaltung::kann_erzeugen(typ)) << typ;
    EXPECT_TRUE(d.gruppe(2)->radio->IsShown());
    if (!Seitenverwaltung::kann_erzeugen(3)) {
        // No stored choice would be the controller page: the first offered type.
        EXPECT_FALSE(d.gruppe(3)->bild->IsShown());
        EXPECT_FALSE(d.gruppe(3)->linie->IsShown());
        EXPECT_EQ(d.get_Seitentyp(), 2);
        EXPECT_TRUE(d.text_Resolution_X->IsEnabled());
        // Choosing a type that is not offered changes nothing; type 2 stays chosen.
        d.set_Seitentyp(3);
        EXPECT_EQ(d.get_Seitentyp(), 2);
    }
}

TEST(NeueSeiteDialogTypen, OnlyARegisteredMakerOfAnOfferedFamilyCounts)
{
    // Family 9 is no family of the program: registered or not, it is never offered.
    {
        // Without a maker the type can be loaded but not created, so it does not count as a page
        // the program can make.
        Seitentyp_Eintrag nur_laden("Testseite_9_laden", 9, &hvtest::detail::lade<2>, nullptr);
        EXPECT_FALSE(Seitenverwaltung::kann_erzeugen(9));
    }
    {
        Seitentyp_Eintrag neu("Testseite_9_neu", 9, &hvtest::detail::lade<2>, &hvtest::detail::neu<2>);
        EXPECT_TRUE(Seitenverwaltung::kann_erzeugen(9));
        EXPECT_FALSE(NeueSeiteDialog_mein::wird_angeboten(9));
    }
    // The entry above has left its scope and taken its registration with it.
    EXPECT_FALSE(Seitenverwaltung::kann_erzeugen(9));
}

}  // namespace

}  // namespace NeueSeiteDialog_mein_guitest
