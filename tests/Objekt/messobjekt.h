#pragma once
// A test class with one stored, transferable field added by one line of its
// composition ("staerke", a size with an older name read before it and one
// read after it, and a settings key), beside one without it to compare
// against. Included by one file of each test program: it defines the class.
#include "Objekt/Objekt.h"
#include "Objekt/Zusammensetzung.h"

namespace feldeintrag {

class Messobjekt : public Objekt
{
public:
    int32_t staerke = 4;

    Messobjekt() : Objekt(0, 0, 10, 10, wxString(), nullptr) {}
    int get_Position_mode() override { return 1; }
    void save_Format();
    void apply_Format();

    // The class without its field, to compare against.
    static const Zusammensetzung<Messobjekt> ohne_Feld;

    ZUSAMMENSETZUNG_KLASSE(Messobjekt);
};

const Zusammensetzung<Messobjekt> Messobjekt::zusammensetzung(
    "Messobjekt",
    {
        Teil<Messobjekt>::Basis<Objekt>(),
        {"staerke", &Messobjekt::staerke, Bereich::Groesse, Altnamen::davor("staerk"), Altnamen::danach("Staerke"),
         Formatschluessel("Messobjekt_prop_staerke")},
    });
const Zusammensetzung<Messobjekt> Messobjekt::ohne_Feld("Messobjekt", {Teil<Messobjekt>::Basis<Objekt>()});

ZUSAMMENSETZUNG_KLASSE_FORMEN(Messobjekt)
ZUSAMMENSETZUNG_FORMAT(Messobjekt)

}  // namespace feldeintrag
