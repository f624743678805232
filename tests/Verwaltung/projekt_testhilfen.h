#pragma once
// Projects in tests: in the window tests a frame that shows their trees and
// pages through its window side (Fensterseite), as the main window does; the
// plain tests make none (their projects' trees have no controls and the
// pages' dialogs no window to open over). And small project folders written
// by the tests themselves.
#include "verwaltung_testhilfen.h"
#include "support/projektfenster.h"
#include "Verwaltung/Projekt.h"
#include "Verwaltung/Seitenverwaltung.h"
#include "DalvinDatDatei/DatFixture.h"
#include "support/gui_helpers.h"
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <memory>

namespace hvtest {

class ProjektTest : public VerwaltungsTest
{
protected:
    void SetUp() override
    {
        VerwaltungsTest::SetUp();
        if (wxTheApp && wxTheApp->IsGUI())
            rahmen = new wxFrame(nullptr, wxID_ANY, "test");
    }
    void TearDown() override
    {
        if (rahmen)
            rahmen->Destroy();
        pump_events();
        VerwaltungsTest::TearDown();
    }

    // The folder "p" of the test folder, which holds the project "demo", and the
    // PNG reader its pages' pictures need.
    void bereite_Demoprojekt()
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        wxFileName::Mkdir(tmp.file("p"));
    }
    // A new project "demo" in that folder.
    std::unique_ptr<Projekt> Demoprojekt()
    {
        return std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
    }

    // Writes a function-data file of the device into the project's "HV-Vazarizi".
    wxString schreibe_dat(const wxString& projektordner, const wxString& name, int device)
    {
        DatFixture fx;
        wxString fehler;
        // A controller of the current generation with a layout version its import takes.
        const wxString version = device >= 135 && device <= 146 ? "version 16\n" : "";
        EXPECT_TRUE(lese_DatFixture(wxString::Format("device %d\nsize 256\n", device) + version, fx, fehler))
            << fehler;
        const wxString pfad = projektordner + "/HV-Vazarizi/" + name;
        wxFileName::Mkdir(projektordner + "/HV-Vazarizi", 0777, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(schreibe_DatFixture(fx, pfad, fehler)) << fehler;
        return pfad;
    }

    // The list a failing load of the project file throws (empty when it did
    // not throw).
    wxArrayString ladefehler(const wxString& datei)
    {
        Projekt p(hvtest::Fensterseite(rahmen), wxFileName(datei).GetPath() + "/x", nullptr);
        try {
            p.load_xml(datei, nullptr, false);
        } catch (const wxArrayString& a) {
            return a;
        }
        return {};
    }

    wxFrame* rahmen = nullptr;
};

// A project "demo" in the folder "p" of the temporary folder with one new
// page of the family numbered `familie` (the numbers create_Seite takes).
class Seitenprojekt : public ProjektTest
{
protected:
    void neues_Projekt(int familie, int breite, int hoehe, bool vollbild)
    {
        wxFileName::Mkdir(tmp.file("p"));
        p = std::make_unique<Projekt>(hvtest::Fensterseite(rahmen), wxFileName(tmp.file("p"), "demo"), nullptr);
        Seitenverwaltung* sv = p->get_Seitenverwaltung();
        EXPECT_TRUE(sv->create_Seite(familie, breite, hoehe, vollbild, *wxWHITE, p->get_GlobaleEinstellungen()));
        seite = sv->get_Seite(sv->count_Seiten() - 1);
    }
    void TearDown() override
    {
        p.reset();
        ProjektTest::TearDown();
    }
    std::unique_ptr<Projekt> p;
    Anzeigeseite* seite = nullptr;
};

}
