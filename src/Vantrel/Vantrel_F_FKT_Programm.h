#pragma once
#include "Vantrel/ReglerModell.h"
#include "Vantrel/Vantrel_FKT.h"
#include <cstdint>
#include <initializer_list>
#include <vector>

// The program functions. A controller runs one numbered program; the number rounded
// down to 16 selects the program class, its low four bits the variant. Every class
// is one table (Programmtabelle): its parameter list, the storage types of the list
// by runs of indices, and the rules of its evaluation. One class serves all tables;
// how to add a class is told in docs/programmtabellen.md.

// ---- parameter lists ----

// One list entry; an entry without text (nullptr) is a switch or a setting byte.
// `anzahl` repeats the entry.
struct Listeneintrag
{
    const char* name;
    const char* text;
    int anzahl = 1;
};
using Parameterliste = std::vector<Listeneintrag>;

// The list shapes that most programs share.
namespace Listenform {
// The off/on pairs Max1 to Max3, Min1 to Min3, Diff1 to Diff3 (0-17) and their nine
// switches (18-26).
Parameterliste schwellen_27();
// As schwellen_27 with "Vorrangvergabe" at 18 (switches at 19-27).
Parameterliste schwellen_28();
// schwellen_27, then the switch "Min4 S6" (27) and the pair "Min4" (28, 29).
Parameterliste schwellen_30();
// The pairs Max1, Max2, the "Min3/Max3" pair (texts "Max3", "Min3"), Min1, Min2,
// Diff1 to Diff3 (0-15), the switches Max1, Max2, Min1, Min2, Diff1 to Diff3 (16-22)
// and the switch "Min3/Max3" (23).
Parameterliste gemischt_24();
// As gemischt_24 with "Vorrangvergabe" at 16 (switches at 17-24).
Parameterliste gemischt_25();
// gemischt_24, then the switch "Min4 S6" (24) and the pair "Min4" (25, 26).
Parameterliste gemischt_27();
}

// Storage type of the list entries `von` to `bis` (both included).
struct Typlauf
{
    int von;
    int bis;
    uint32_t typ;
};

// ---- evaluation rules ----

// A set of variants: bit v stands for variant v (0 to 15).
using Varianten = uint16_t;
constexpr Varianten ALLE_VARIANTEN = 0xFFFF;

// The variants whose variant bit of value `wert` (1, 2, 4 or 8) is set. The one
// reading of "variant bit": by its value, not by its position.
constexpr Varianten variantenbit(int wert)
{
    Varianten m = 0;
    for (int v = 0; v < 16; ++v)
        if (v & wert)
            m = static_cast<Varianten>(m | (1u << v));
    return m;
}
constexpr Varianten ohne(Varianten m) { return static_cast<Varianten>(~m); }
// The variants listed by number.
constexpr Varianten variante(std::initializer_list<int> liste)
{
    Varianten m = 0;
    for (int v : liste)
        m = static_cast<Varianten>(m | (1u << (v & 15)));
    return m;
}
// The variants whose value modulo 8 (their low three bits) is one of the listed.
constexpr Varianten modulo8(std::initializer_list<int> liste)
{
    Varianten m = 0;
    for (int v : liste)
        m = static_cast<Varianten>(m | (1u << (v & 7)) | (1u << ((v & 7) + 8)));
    return m;
}
constexpr Varianten variante_groesser(int n)
{
    Varianten m = 0;
    for (int v = n + 1; v < 16; ++v)
        m = static_cast<Varianten>(m | (1u << v));
    return m;
}
constexpr Varianten modulo8_groesser(int n)
{
    Varianten m = 0;
    for (int v = 0; v < 16; ++v)
        if ((v & 7) > n)
            m = static_cast<Varianten>(m | (1u << v));
    return m;
}

enum class Vergleich : uint8_t { KEINER, NICHT_NULL, GLEICH };

// One rule of an evaluation. It applies when the variant lies in `varianten` and
// the stored-value test holds (with `oder`: when either holds).
struct Regel
{
    enum Art : uint8_t {
        AKTIVIERE,    // activates k, a, b (those >= 0); name / text relabel k first
        DEAKTIVIERE,  // clears the active flag of k, a, b
        SCHALTER,     // activates switch k (renamed to `name`), and when its stored value
                      // is not 0 the pair a, b (renamed to `text`)
        NAME,         // sets the name of k, a, b to `name`
        TEXT,         // sets the text of k to `text`
        STUFEN,       // names and activates the stage entries a .. a+b-1 as far as the
                      // stored value of k says
    };
    Art art;
    int k;
    int a = -1;
    int b = -1;
    const char* name = nullptr;
    const char* text = nullptr;
    Varianten varianten = ALLE_VARIANTEN;
    int wert_index = -1;
    Vergleich vergleich = Vergleich::KEINER;
    int32_t wert = 0;
    bool oder = false;
};

// The phrases of the rule tables.
namespace Regeln {
// The variants with the bit of value 1, 2, 4 or 8 set.
constexpr Varianten B1 = variantenbit(1);
constexpr Varianten B2 = variantenbit(2);
constexpr Varianten B4 = variantenbit(4);
constexpr Varianten B8 = variantenbit(8);

constexpr Regel aktiviere(int k, int a = -1, int b = -1) { return {Regel::AKTIVIERE, k, a, b}; }
constexpr Regel aktiviere_mit_Text(int k, const char* text) { return {Regel::AKTIVIERE, k, -1, -1, nullptr, text}; }
constexpr Regel deaktiviere(int k, int a = -1, int b = -1) { return {Regel::DEAKTIVIERE, k, a, b}; }
// Switch k opens a, b.
constexpr Regel schalter(int k, int a, int b) { return {Regel::SCHALTER, k, a, b}; }
// Switch k named L opens a named L, b named L.
constexpr Regel schalter_benannt(int k, int a, int b, const char* label)
{
    return {Regel::SCHALTER, k, a, b, label, label};
}
// Switch k opens a named L, b named L (the switch keeps its name).
constexpr Regel schalter_Paar_benannt(int k, int a, int b, const char* label)
{
    return {Regel::SCHALTER, k, a, b, nullptr, label};
}
constexpr Regel setze_Name(int k, int a, int b, const char* label) { return {Regel::NAME, k, a, b, label}; }
constexpr Regel setze_Text(int k, const char* label) { return {Regel::TEXT, k, -1, -1, nullptr, label}; }
// Stage entries a .. a+anzahl-1, named "Stufe" and the stage number, as many as
// the stored value of k says (at most anzahl).
constexpr Regel stufen(int k, int a, int anzahl) { return {Regel::STUFEN, k, a, anzahl}; }

// Conditions; they nest by narrowing.
constexpr Regel wenn(Varianten v, Regel r)
{
    r.varianten = static_cast<Varianten>(r.varianten & v);
    return r;
}
// Applies when the stored value of k is not 0 (one stored-value test per rule).
constexpr Regel wenn_nicht_null(int k, Regel r)
{
    r.wert_index = k;
    r.vergleich = Vergleich::NICHT_NULL;
    return r;
}
constexpr Regel wenn_gleich(int k, int32_t w, Regel r)
{
    r.wert_index = k;
    r.vergleich = Vergleich::GLEICH;
    r.wert = w;
    return r;
}
// Applies when the variant lies in v or the stored value of k equals w (the variant
// first; the value is read only when it decides). Not to be narrowed further.
constexpr Regel wenn_oder_gleich(Varianten v, int k, int32_t w, Regel r)
{
    r = wenn_gleich(k, w, r);
    r.varianten = static_cast<Varianten>(r.varianten & v);
    r.oder = true;
    return r;
}
// Blocks: a rule list put together from rules and blocks, and a block under one
// condition.
inline void fuege_an(std::vector<Regel>& v, const Regel& r) { v.push_back(r); }
inline void fuege_an(std::vector<Regel>& v, const std::vector<Regel>& w) { v.insert(v.end(), w.begin(), w.end()); }
template <class... T>
std::vector<Regel> regeln(const T&... teile)
{
    std::vector<Regel> v;
    (fuege_an(v, teile), ...);
    return v;
}
inline std::vector<Regel> wenn(Varianten v, std::vector<Regel> block)
{
    for (Regel& r : block)
        r = wenn(v, r);
    return block;
}
inline std::vector<Regel> wenn_nicht_null(int k, std::vector<Regel> block)
{
    for (Regel& r : block)
        r = wenn_nicht_null(k, r);
    return block;
}

// Groups that several programs share.
// The names of k, a, b: `label` in the variants v, `sonst` in the others.
std::vector<Regel> namen_nach(Varianten v, int k, int a, int b, const char* label, const char* sonst);
// The "Min3/Max3" pair 4, 5 of the mixed lists when the stored value of `schalter` is
// not 0: 5 with text5 (its list text for nullptr), 4 with text4 in the variants v and
// text4_sonst in the others.
std::vector<Regel> min3max3_Paar(int schalter, const char* text5, Varianten v, const char* text4,
                                 const char* text4_sonst);
// The mixer selection m, always offered; the three mixer entries behind it only when
// it is stored as exactly 1.
std::vector<Regel> mischer(int m);
}

// Storage types of the shaped lists.
namespace Typen {
std::vector<Typlauf> schwellen_27();            // 0-11 10, 12-17 2, 18-26 41
std::vector<Typlauf> schwellen_27_Vorzeichen(); // 0-17 2, 18-26 41
std::vector<Typlauf> schwellen_28_Vorrang();    // 0-11 10, 12-17 2, 18 169, 19-27 41
std::vector<Typlauf> gemischt_24();             // 0-9 10, 10-15 2, 16-23 41
std::vector<Typlauf> gemischt_25();             // 0-9 10, 10-15 2, 16-24 41
}

// ---- the program classes ----

struct Programmtabelle
{
    int basis;                     // program number rounded down to 16
    Parameterliste liste;
    std::vector<Typlauf> typen;    // must cover the list without gap
    std::vector<Regel> regeln;
    // Result values (bus index 0x2D01 + 2k, type 0): they take no room in the parameter
    // block, and no rule names them.
    Parameterliste ergebnisse = {};

    // Number of list entries (repeated entries counted).
    int get_Anzahl() const;
    // The storage type of entry i; 0 outside the runs.
    uint32_t get_Typ(int i) const;
    // False when the type runs do not cover the list exactly once, or a rule names an
    // index outside the list.
    bool ist_stimmig() const;
};

// The function object of every program class: builds the list of its table, every
// entry inactive, then its result values, and evaluates the table's rules.
class Vantrel_F_FKT_Programm : public Vantrel_F_FKT
{
public:
    Vantrel_F_FKT_Programm(ReglerModell* owner, int nummer, const Programmtabelle& tabelle);
    // The count check (the list's own length), then every rule in order.
    bool evaluate_parameter() override;
    // The program number's low four bits, read from the owner at each call.
    int get_Variante() const;
    const Programmtabelle& get_Tabelle() const { return tabelle; }

private:
    bool gilt(const Regel& r);
    void fuehre_aus(const Regel& r);
    void benenne(int index, const char* label);
    void aktiviere(int index);
    const Programmtabelle& tabelle;
};

// The class of one table: Vantrel_F_FKT_P<P48> is the class of program numbers 48-63.
template <const Programmtabelle& T>
class Vantrel_F_FKT_P : public Vantrel_F_FKT_Programm
{
public:
    Vantrel_F_FKT_P(ReglerModell* o, int n) : Vantrel_F_FKT_Programm(o, n, T) {}
};

// The tables known to the program (for listings and tests).
namespace Programmtabellen {
void melde(const Programmtabelle& t);
const Programmtabelle* finde(int basis);
std::vector<const Programmtabelle*> alle();  // by base number
}

// Registers the class of table T with the controller model, under its base number
// and any further keys (848 for the class of 832), and the table in the list above.
template <const Programmtabelle& T>
struct Programm_Registrierung
{
    explicit Programm_Registrierung(std::initializer_list<int> weitere = {})
    {
        Programmtabellen::melde(T);
        FKT_Registrierung<Vantrel_F_FKT_P<T>>(FKT_Klassen::PROGRAMM, {T.basis});
        for (int s : weitere)
            FKT_Registrierung<Vantrel_F_FKT_P<T>>(FKT_Klassen::PROGRAMM, {s});
    }
};

// Registers several classes under their base numbers: one row per table.
template <const Programmtabelle&... T>
struct Programm_Registrierungen
{
    Programm_Registrierungen() { (Programm_Registrierung<T>(), ...); }
};
