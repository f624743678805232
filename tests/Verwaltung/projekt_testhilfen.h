#pragma once
// Projects in window tests: a frame that parents their trees and pages, and
// small project folders written by the tests themselves.
#include "verwaltung_testhilfen.h"
#include "Verwaltung/Projekt.h"
#include "DalvinDatDatei/DatFixture.h"
#include "support/gui_helpers.h"
#include <wx/frame.h>

namespace hvtest {

class ProjektTest : public VerwaltungsTest
{
protected:
    void SetUp() override
    {
        VerwaltungsTest::SetUp();
        rahmen = new wxFrame(nullptr, wxID_ANY, "test");
    }
    void TearDown() override
    {
        rahmen->Destroy();
        pump_events();
        VerwaltungsTest::TearDown();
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
        Projekt p(rahmen, rahmen, wxFileName(datei).GetPath() + "/x", nullptr, nullptr);
        try {
            p.load_xml(datei, nullptr, false);
        } catch (const wxArrayString& a) {
            return a;
        }
        return {};
    }

    wxFrame* rahmen = nullptr;
};

}
