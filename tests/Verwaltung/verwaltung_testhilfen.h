#pragma once
// Shared set-up of the project model tests: settings in a temporary file, the
// numbered message boxes answered and recorded instead of shown, and the
// backup clock under the test's control.
#include "Basis/Meldungsbox.h"
#include "Verwaltung/Backup.h"
#include "registry/Registry.h"
#include "support/temp_dir.h"
#include "support/utf8_zeichen.h"
#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <optional>
#include <string>
#include <vector>

namespace hvtest {

struct Box
{
    wxString text, caption;
    long stil;
};

class VerwaltungsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        utf8_zeichen.emplace();
        Registry::set_file_paths(tmp.write("cfg/user.ini", "lang=de\nexport_on_save=0\n"), tmp.file("cfg/system.ini"));
        set_Meldungsbox([this](const wxString& text, const wxString& caption, long stil) {
            boxen.push_back({text, caption, stil});
            if (stil & wxYES_NO)
                return antworten.empty() ? int(wxNO) : next_antwort();
            return int(wxOK);
        });
        set_Backup_Uhr([this]() { return uhr; });
    }
    void TearDown() override
    {
        set_Meldungsbox(nullptr);
        set_Backup_Uhr(nullptr);
        Registry::set_file_paths("", "");
        utf8_zeichen.reset();
    }
    int next_antwort()
    {
        const int a = antworten.front();
        antworten.erase(antworten.begin());
        return a;
    }
    std::vector<wxString> captions() const
    {
        std::vector<wxString> c;
        for (const Box& b : boxen)
            c.push_back(b.caption);
        return c;
    }

    std::optional<Utf8Zeichen> utf8_zeichen;
    TempDir tmp;
    std::vector<Box> boxen;
    std::vector<int> antworten;  // answers to Yes/No questions, in order (then No)
    wxDateTime uhr = wxDateTime(17, wxDateTime::Dec, 2026, 8, 0, 0);
};

// A project file with two empty touch pages, "Eins" and "Zwei".
inline const char* const zwei_Touchseiten =
    "<HV-Lirvo Version=\"1.4\" Austausch=\"1\"><globale_Einstellungen/><Netzwerk_Einstellungen/><datFiles/>"
    "<Seiten><Seite_0 Typ=\"Lirvo_Seite\" Name=\"Eins\" passwort=\"\" SeitenNr=\"1\" UID=\"1\" "
    "Hintergrund_als_PIC=\"JA\"><Objekte/></Seite_0><Seite_1 Typ=\"Lirvo_Seite\" Name=\"Zwei\" passwort=\"\" "
    "SeitenNr=\"2\" UID=\"2\" Hintergrund_als_PIC=\"JA\"><Objekte/></Seite_1></Seiten></HV-Lirvo>";

}
