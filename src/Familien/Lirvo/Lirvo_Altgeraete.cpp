// The touch-display tree's loaders of the I/O module, the bus converter and
// the energy meter.
#include "Familien/Lirvo/Altgeraet_Lader.h"
#include "Basis/Datenverzeichnis.h"
#include "Basis/uebersetzt.h"
#include "DalvinDatDatei/DatDatei.h"
#include "Familien/Lirvo/CAN_Obj.h"
#include "Trees/Baumobjekte.h"

bool lies_Bildbyte(const DatEeprom& e, int offset, int& wert)
{
    if (offset < 0)
        return false;
    const wxString zeile = e.get_hex_line(offset / 32 + 1);
    return parse_hex_byte(zeile.Mid(size_t(2 * (offset % 32)), 2), &wert);
}

int Bildbyte(const DatEeprom& e, int offset)
{
    int b = 0;
    if (!lies_Bildbyte(e, offset, b))
        throw "Error";
    return b;
}

bool Netzknoten_belegt(int byte)
{
    const int k = byte & 0x7F;
    return k >= 1 && k <= 62;
}

Altgeraet_Lader::Altgeraet_Lader(Lirvo_Tree& b, DatDatei* dat, const wxFileName& p, int* numb)
    : bild(dat->get_Eeprom()), dev_id(dat->get_Device()), baum(b), pfad(p.GetFullPath()), name(p.GetFullName()),
      dat_numb(numb ? *numb : -1)
{
    dateien.open(Datenverzeichnis, baum.fkt_bez_datei, baum.can_objekte_datei);
}

bool Altgeraet_Lader::ist_Geraet(std::initializer_list<int> ids) const
{
    for (int id : ids)
        if (id == dev_id)
            return true;
    return false;
}

Katalogitem Altgeraet_Lader::datei_Item(int knoten_offset)
{
    int b = 0;
    lies_Bildbyte(bild, knoten_offset, b);
    knoten = b & 0x7F;
    if (!baum.has_Device(dev_id, true))
        baum.add_Device(dev_id);
    auto* d = new datObjekt(pfad, name, dat_numb, knoten, dev_id);
    const Katalogitem item = baum.AppendItem(baum.GetRootItem(), d->get_Bezeichnung(), 3, 3, d);
    baum.SetItemBold(item, true);
    return item;
}

Katalogitem Altgeraet_Lader::zweig(const Katalogitem& eltern, const wxString& text, bool fett)
{
    const Katalogitem item = baum.AppendItem(eltern, text, 3, 3);
    if (fett)
        baum.SetItemBold(item, true);
    return item;
}

std::vector<CAN_Obj*> Altgeraet_Lader::scan(const wxString& code, int subindex, const wxString& kopf,
                                            const Katalogitem& eltern, int fkt_id, int fkt_typ)
{
    std::vector<CAN_Obj*> werte;
    for (const Busobjektzeile& z : dateien.suche(code))
        werte.push_back(wert(z.index, z.sperre, subindex, kopf + z.text, eltern, fkt_id, fkt_typ));
    return werte;
}

CAN_Obj* Altgeraet_Lader::wert(int index, int sperre, int subindex, const wxString& kopf, const Katalogitem& eltern,
                               int fkt_id, int fkt_typ)
{
    const wxString bezeichnung = name + kopf;
    auto* w = new CAN_Obj(knoten, index, subindex, bezeichnung, 10 * sperre, dev_id, 0, wxString(), dat_numb, fkt_id,
                          fkt_typ);
    // Behind the file name, not its first colon: a file name may hold one.
    const int bild_nr = 3 + 2 * sperre;
    baum.AppendItem(eltern, bezeichnung.Mid(name.length() + 1), bild_nr, bild_nr, w);
    return w;
}

void Altgeraet_Lader::netzwerkzweig(const Katalogitem& eltern, const char* text, int n, const wxString& code,
                                    int subindex)
{
    const wxString t = uebersetzt(text) + wxString::Format("%d", n);
    const Katalogitem z = zweig(eltern, wxString::Format("%d: ", n) + t, false);
    scan(code, subindex, ": " + t + " ", z);
}

void Altgeraet_Lader::netzwerkeingaenge(const Katalogitem& datei, int digital_offset, const wxString& digital_code,
                                        int analog_offset, const wxString& analog_code)
{
    const Katalogitem netz = zweig(datei, uebersetzt("Netzwerk-Eingänge"), true);
    const Katalogitem digital = zweig(netz, uebersetzt("Digital"), false);
    for (int n = 1; n <= 16; ++n)
        if (Netzknoten_belegt(Bildbyte(bild, digital_offset + 2 * (n - 1))))
            netzwerkzweig(digital, wxTRANSLATE("NW-Eingang digital "), n, digital_code, n);
    const Katalogitem analog = zweig(netz, uebersetzt("Analog"), false);
    for (int n = 1; n <= 16; ++n)
        if (Netzknoten_belegt(Bildbyte(bild, analog_offset + 2 * (n - 1))))
            netzwerkzweig(analog, wxTRANSLATE("NW-Eingang analog "), n, analog_code, n + 16);
}

namespace {
wxString nummer(const char* text, int n)
{
    return uebersetzt(text) + wxString::Format(" %d", n);
}

}  // namespace

const char* Lirvo_Tree::load_IO_Modul(DatDatei* dat, wxFileName& pfad, int* dat_numb)
{
    try {
        Altgeraet_Lader l(*this, dat, pfad, dat_numb);
        if (!l.ist_Geraet({130, 131}))
            return "invalid File";
        const bool zweites_Analog = l.dev_id == 131;
        const Katalogitem datei = l.datei_Item(0x90);

        const Katalogitem ein = l.zweig(datei, uebersetzt("Eingänge"), true);
        for (int n = 1; n <= 4; ++n)
            if (n != 2 || l.dev_id == 130)
                l.scan("IO_INP", n, ": " + nummer(wxTRANSLATE("Eingang"), n), ein);

        const Katalogitem aus = l.zweig(datei, uebersetzt("Ausgänge"), true);
        for (int n = 1; n <= 3; ++n)
            l.scan("IO_OUT", n, ": " + nummer(wxTRANSLATE("Schaltausgang"), n), aus);
        for (int n = 1; n <= (zweites_Analog ? 2 : 1); ++n)
            l.scan("IO_ANA", n, ": " + nummer(wxTRANSLATE("Analogausgang"), n), aus);

        // Bit 7 of the mixer flags and of the first PID flag is not part of it.
        const Katalogitem mischer = l.zweig(datei, uebersetzt("Mischer"), true);
        const wxString m = ": " + uebersetzt("Mischer");
        if ((Bildbyte(l.bild, 0x103) & 0x7F) == 0)
            l.scan("IO_M01", 1, m, mischer);
        if ((Bildbyte(l.bild, 0x105) & 0x7F) == 0)
            l.scan("IO_M02", 1, m, mischer);
        l.scan("IO_M00", 1, m, mischer);

        // Both PID controllers are gated by the same flag bytes.
        struct Flag
        {
            const char* code;
            int offset, maske;
        };
        static const Flag flags[] = {
            {"IO_P01", 0x123, 0x7F}, {"IO_P02", 0x126, 0xFF}, {"IO_P03", 0x12C, 0xFF}, {"IO_P04", 0x130, 0xFF}};
        for (int p = 1; p <= 2; ++p) {
            const Katalogitem pid = l.zweig(datei, nummer(wxTRANSLATE("PID"), p), true);
            const wxString kopf = ": " + nummer(wxTRANSLATE("PID"), p) + " ";
            for (const Flag& f : flags)
                if ((Bildbyte(l.bild, f.offset) & f.maske) == 0)
                    l.scan(f.code, p, kopf, pid);
            l.scan("IO_P00", p, kopf, pid);
        }
    } catch (const char* fehler) {
        return fehler;
    }
    return nullptr;
}

const char* Lirvo_Tree::load_Buskonverter(DatDatei* dat, wxFileName& pfad, int* dat_numb)
{
    try {
        Altgeraet_Lader l(*this, dat, pfad, dat_numb);
        if (!l.ist_Geraet({132}))
            return "invalid File";
        const Katalogitem datei = l.datei_Item(0x80);

        const Katalogitem mbus = l.zweig(datei, uebersetzt("M-Bus"), true);
        for (int n = 1; n <= 3; ++n)
            l.scan("BC_M-B", n, ": " + nummer(wxTRANSLATE("Adresse"), n),
                   l.zweig(mbus, nummer(wxTRANSLATE("Adresse"), n), false));

        const Katalogitem netz = l.zweig(datei, uebersetzt("Netzwerkausgänge"), true);
        // An output is in use when its entry's first two bytes are not both zero.
        auto belegt = [&](int offset) { return Bildbyte(l.bild, offset) != 0 || Bildbyte(l.bild, offset + 1) != 0; };
        const Katalogitem digital = l.zweig(netz, uebersetzt("Digital"), false);
        for (int n = 1; n <= 16; ++n)
            if (belegt(0x280 + 2 * (n - 1)))
                l.netzwerkzweig(digital, wxTRANSLATE("NW-Ausgang digital "), n, "BC_NWD", n);
        const Katalogitem analog = l.zweig(netz, uebersetzt("Analog"), false);
        for (int n = 1; n <= 16; ++n)
            if (belegt(0x200 + 4 * (n - 1)))
                l.netzwerkzweig(analog, wxTRANSLATE("NW-Ausgang analog "), n, "BC_NWA", n);
    } catch (const char* fehler) {
        return fehler;
    }
    return nullptr;
}

const char* Lirvo_Tree::load_Energiezaehler(DatDatei* dat, wxFileName& pfad, int* dat_numb)
{
    try {
        Altgeraet_Lader l(*this, dat, pfad, dat_numb);
        if (!l.ist_Geraet({133}))
            return "invalid File";
        const Katalogitem datei = l.datei_Item(0x30);

        const Katalogitem ein = l.zweig(datei, uebersetzt("Eingänge"), true);
        for (int n = 1; n <= 6; ++n)
            l.scan("EZ_INP", n, ": " + nummer(wxTRANSLATE("Eingang"), n), ein);
        l.scan("EZ_IPW", 7, ": " + nummer(wxTRANSLATE("Eingang"), 7), ein);

        const Katalogitem fkt = l.zweig(datei, uebersetzt("Funktionen"), true);
        l.scan("EZ_AZ", 1, ": ", l.zweig(fkt, uebersetzt("Arbeitszahl"), false));
        for (int k = 1; k <= 4; ++k)
            l.scan("EZ_WMZ", k, ": " + nummer(wxTRANSLATE("Zähler"), k),
                   l.zweig(fkt, nummer(wxTRANSLATE("Zähler"), k), false));

        l.netzwerkeingaenge(datei, 0x40, "EZ_NWD", 0x60, "EZ_NWA");
    } catch (const char* fehler) {
        return fehler;
    }
    return nullptr;
}
