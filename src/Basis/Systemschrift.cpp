#include "Basis/Systemschrift.h"
#include <wx/app.h>
#include <wx/fontutil.h>
#include <wx/gdicmn.h>
#include <wx/module.h>
#include <wx/settings.h>
#include <glib.h>
#include <dlfcn.h>
#include <strings.h>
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

namespace {
// The toolkit reads a font's description with pango and then checks its face
// against the list of the system's families, which starts fontconfig (about a
// third of a command-line run). Pango lists these families on every system,
// after the installed ones, so that check never changes a description naming one.
bool immer_gelistete_Familie(const char* familie)
{
    for (const char* f : {"Sans", "Serif", "Monospace", "System-ui"})
        if (familie && strcasecmp(familie, f) == 0)
            return true;
    return false;
}

// Pango's reader, from the toolkit's own library of the process (the program
// does not link pango itself); null where the process has none.
struct Pango_Beschreibung
{
    using Lesen = PangoFontDescription* (*)(const char*);
    using Familie = const char* (*)(const PangoFontDescription*);
    using Freigeben = void (*)(PangoFontDescription*);
    Lesen lesen = reinterpret_cast<Lesen>(dlsym(RTLD_DEFAULT, "pango_font_description_from_string"));
    Familie familie = reinterpret_cast<Familie>(dlsym(RTLD_DEFAULT, "pango_font_description_get_family"));
    Freigeben freigeben = reinterpret_cast<Freigeben>(dlsym(RTLD_DEFAULT, "pango_font_description_free"));
    bool da() const { return lesen && familie && freigeben; }
};
}  // namespace

bool Schriftbeschreibung_ohne_Familienliste(const wxString& name, wxNativeFontInfo& info)
{
    static const Pango_Beschreibung pango;
    if (!pango.da())
        return false;
    // What the toolkit takes off the name before pango reads it: the attributes
    // pango has not, a size it would bring into range.
    if (name.StartsWith("underlined ") || name.StartsWith("strikethrough "))
        return false;
    const size_t leer = name.find_last_of(' ');
    double groesse = 0;
    if (leer != wxString::npos && name.Mid(leer + 1).ToCDouble(&groesse) && (groesse < 1 || groesse >= 1E6))
        return false;
    PangoFontDescription* beschreibung = pango.lesen(name.utf8_str());
    if (!beschreibung)
        return false;
    if (!immer_gelistete_Familie(pango.familie(beschreibung))) {
        pango.freigeben(beschreibung);
        return false;
    }
    if (info.description)
        pango.freigeben(info.description);
    info.description = beschreibung;
    info.m_underlined = false;
    info.m_strikethrough = false;
    return true;
}

wxFont Systemschrift()
{
    if (mit_Anzeige())
        return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    static const wxFont schrift = Schrift_aus_Namen(Systemschrift_ohne_Anzeige(GTK_Einstellungsdateien()));
    return schrift;
}

wxFont Schrift_aus_Namen(const wxString& name)
{
    wxNativeFontInfo info;
    if (Schriftbeschreibung_ohne_Familienliste(name, info)) {
        // The font the toolkit makes of a description, built from its parts as
        // it builds it; with the face named, the family it would look up in
        // the font list is not asked for. Its size is whole points, as the
        // toolkit rounds it there.
        return wxFont(wxFontInfo(info.GetPointSize())
                          .FaceName(info.GetFaceName())
                          .Style(info.GetStyle())
                          .Weight(info.GetNumericWeight())
                          .Underlined(info.GetUnderlined())
                          .Strikethrough(info.GetStrikethrough()));
    }
    if (!info.FromString(name))
        info.FromString("Sans 10");
    return wxFont(info);
}

wxString Vorgabeschrift()
{
    if (mit_Anzeige())
        return wxFont(wxFontInfo()).GetNativeFontInfoDesc();
    // The toolkit gives the default family the first face of its list that the
    // system's families hold: "Sans", which pango always lists (see above).
    // Named, the face is taken without the list.
    return wxFont(wxFontInfo().FaceName("Sans")).GetNativeFontInfoDesc();
}
