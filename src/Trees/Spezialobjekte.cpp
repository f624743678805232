#include "Trees/Spezialobjekte.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/Dateistand.h"
#include "Basis/uebersetzt.h"
#include "Objekt/Objekt.h"
#include "Trees/Definitionsdateien.h"
#include "Trees/myTrees.h"
#include "Verschlusselung/CryptTextFile.h"
#include <wx/intl.h>
#include <mutex>

bool parse_Spezialobjekt(const wxString& zeile, Spezialobjekt& z)
{
    if (!zeile.Contains("Spez_Obj") || zeile.length() < 22)
        return false;
    int hi = 0, lo = 0, k = 0;
    if (!parse_hex_byte(zeile.Mid(9, 2), &z.knoten) || !parse_hex_byte(zeile.Mid(12, 2), &hi) ||
        !parse_hex_byte(zeile.Mid(14, 2), &lo) || !parse_hex_byte(zeile.Mid(17, 2), &z.subindex) ||
        !parse_hex_digit(zeile[20], &k))
        return false;
    z.index = hi * 256 + lo;
    // The file knows changeable (0) and locked (1); a higher digit locks too,
    // at the one level a locked value has.
    z.sperre = k > 0 ? 1 : 0;
    z.name = zeile.Mid(22, 50);
    return true;
}

namespace {
// The names in the shipped special-objects file, which gives them in German; a name
// the catalogs do not know (a file of the user's) stays as the file writes it.
[[maybe_unused]] const char* const Spezialnamen[] = {
    wxTRANSLATE("Bildschirmhelligkeit"), wxTRANSLATE("Wartezeit Bildschirmschoner"), wxTRANSLATE("Tastenton"),
    wxTRANSLATE("Softwarestand Anzeige"), wxTRANSLATE("Busknoten Anzeige")};
}  // namespace

namespace {
// The file as it was read last, its names as the file gives them: the trees
// of a project read the same file of the data directory one after another.
struct Gelesene_Spezialobjekte
{
    std::mutex sperre;  // guards everything below
    wxString pfad;
    Dateistand stand;
    std::vector<Spezialobjekt> objekte;
    int lesungen = 0;
};

Gelesene_Spezialobjekte& gelesen()
{
    static Gelesene_Spezialobjekte g;
    return g;
}
}  // namespace

int Spezialobjekte_Lesungen()
{
    Gelesene_Spezialobjekte& g = gelesen();
    const std::lock_guard<std::mutex> lock(g.sperre);
    return g.lesungen;
}

const char* lies_Spezialobjekte(const wxString& pfad, std::vector<Spezialobjekt>& objekte)
{
    Gelesene_Spezialobjekte& g = gelesen();
    const std::lock_guard<std::mutex> lock(g.sperre);
    const Dateistand stand = Dateistand::von(pfad);
    // A file written just now may be written again within the same tick of
    // the change time: it is read each time.
    if (pfad != g.pfad || stand != g.stand || stand.ist_frisch()) {
        g.pfad.clear();
        g.objekte.clear();
        CryptTextFile datei;
        ++g.lesungen;
        try {
            datei.open(pfad, wxString(), 0);
        } catch (const char* fehler) {
            return fehler;
        }
        wxString zeile = datei.get_first_line();
        const int n = datei.get_line_count();
        for (int i = 0; i < n; ++i, zeile = datei.get_next_line()) {
            Spezialobjekt z;
            if (!zeile.empty() && parse_Spezialobjekt(zeile, z))
                g.objekte.push_back(z);
        }
        g.pfad = pfad;
        g.stand = stand;
    }
    // The names in the language of this moment.
    for (Spezialobjekt z : g.objekte) {
        z.name = wxGetTranslation(z.name);
        objekte.push_back(z);
    }
    return nullptr;
}

const char* haenge_Spezialobjekte_an(myTrees& baum, int bild, const std::function<Objekt*(const Spezialobjekt&)>& wert)
{
    std::vector<Spezialobjekt> objekte;
    if (const char* fehler = lies_Spezialobjekte(Datenverzeichnis + baum.get_Spez_Bez_Datei(), objekte))
        return fehler;
    if (objekte.empty())
        return nullptr;
    const Katalogitem zweig = baum.AppendItem(baum.GetRootItem(), uebersetzt("Spezialobjekte"), bild, bild);
    baum.SetItemBold(zweig, true);
    for (const Spezialobjekt& z : objekte) {
        Objekt* o = wert(z);
        baum.AppendItem(zweig, o->get_Bezeichnung(), bild + 2 * z.sperre, bild + 2 * z.sperre, o);
    }
    return nullptr;
}
