#include "Basis/Systemschrift.h"
#include <wx/app.h>
#include <wx/fontutil.h>
#include <wx/gdicmn.h>
#include <wx/module.h>
#include <wx/settings.h>
#include <glib.h>
#include <memory>

namespace {

// Toolkit calls that ask for the default font (every memory DC as it starts,
// wxNORMAL_FONT, a font of the default size) reach the toolkit's display
// through its stock font. A console application hands out Systemschrift
// there instead, made at the first such call: a run that draws nothing (the
// command line's answers, the heap's layout at start-up) makes no font.
class Stockschrift : public wxStockGDI
{
public:
    const wxFont* GetFont(Item item) override
    {
        if (item == FONT_NORMAL && !ms_stockObject[FONT_NORMAL])
            ms_stockObject[FONT_NORMAL] = new wxFont(Systemschrift());
        return wxStockGDI::GetFont(item);
    }
    static void einsetzen(Stockschrift& s)
    {
        vorher = ms_instance;
        ms_instance = &s;
    }
    static void zuruecksetzen()
    {
        if (vorher)
            ms_instance = vorher;
        vorher = nullptr;
    }

private:
    static inline wxStockGDI* vorher = nullptr;
};

Stockschrift stockschrift;

class SystemschriftModul : public wxModule
{
public:
    bool OnInit() override
    {
        if (!mit_Anzeige())
            Stockschrift::einsetzen(stockschrift);
        return true;
    }
    void OnExit() override { Stockschrift::zuruecksetzen(); }

private:
    wxDECLARE_DYNAMIC_CLASS(SystemschriftModul);
};
wxIMPLEMENT_DYNAMIC_CLASS(SystemschriftModul, wxModule);

}  // namespace

std::vector<std::string> GTK_Einstellungsdateien()
{
    std::vector<std::string> dateien = {"/usr/share/gtk-3.0/settings.ini", "/etc/gtk-3.0/settings.ini"};
    const gchar* const* system = g_get_system_config_dirs();
    size_t n = 0;
    while (system && system[n])
        ++n;
    while (n-- > 0)
        dateien.push_back(std::string(system[n]) + "/gtk-3.0/settings.ini");
    dateien.push_back(std::string(g_get_user_config_dir()) + "/gtk-3.0/settings.ini");
    return dateien;
}

bool mit_Anzeige()
{
    // Asked of the console application's base: wxTheApp would cast a console
    // application to the window one.
    const wxAppConsole* app = wxAppConsole::GetInstance();
    return app && app->IsGUI();
}

wxString Systemschrift_ohne_Anzeige(const std::vector<std::string>& einstellungsdateien)
{
    wxString name = "Sans 10";
    for (const std::string& pfad : einstellungsdateien) {
        const std::unique_ptr<GKeyFile, void (*)(GKeyFile*)> datei(g_key_file_new(), g_key_file_free);
        if (!g_key_file_load_from_file(datei.get(), pfad.c_str(), G_KEY_FILE_NONE, nullptr))
            continue;
        if (gchar* wert = g_key_file_get_string(datei.get(), "Settings", "gtk-font-name", nullptr)) {
            if (*wert)
                name = wxString::FromUTF8(wert);
            g_free(wert);
        }
    }
    return name;
}

wxFont Systemschrift()
{
    if (mit_Anzeige())
        return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    static const wxFont schrift = [] {
        wxNativeFontInfo info;
        if (!info.FromString(Systemschrift_ohne_Anzeige(GTK_Einstellungsdateien())))
            info.FromString("Sans 10");
        return wxFont(info);
    }();
    return schrift;
}
