#pragma once
#include "Basis/XmlKnoten.h"
#include "Basis/XmlZiel.h"
// What a class header needs to declare its composition: the templates by name
// only, so that a header holding a composed class does not bring in the field
// machinery (the class's .cpp file includes Objekt/Zusammensetzung.h).

template <class K>
class Zusammensetzung;
template <class K>
class Feldliste;

// Declares in a class body what ZUSAMMENSETZUNG_FORMEN defines, and the
// private composition it reads; the class's access after it is private.
#define ZUSAMMENSETZUNG_DEKLARATIONEN(K)                                                                           \
public:                                                                                                            \
    void scatter_all(Objektpuffer& puffer) override;                                                               \
    void save_xml(XmlZiel element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage) override; \
    void load_xml(XmlKnoten element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext) override; \
    /* The caller owns the result. */                                                                              \
    static K* create_from_binary(const Objektpuffer& puffer);                                                      \
    std::optional<Eigenschaftswert> Eigenschaft(const char* name) const override;                                  \
    bool setze_Eigenschaft(const char* name, const Eigenschaftswert& wert) override;                               \
                                                                                                                   \
private:                                                                                                           \
    static const Zusammensetzung<K> zusammensetzung

// Declares, besides what ZUSAMMENSETZUNG_DEKLARATIONEN does, what every
// composed class would otherwise spell out alike: its own scatter and gather,
// which carry the parts its composition marks with eigen(), and its copy.
// Declared in the class they are the final overriders of every base's slot.
// ZUSAMMENSETZUNG_KLASSE_FORMEN defines them all.
#define ZUSAMMENSETZUNG_KLASSE(K)                                                                                  \
public:                                                                                                            \
    void scatter(Objektpuffer& puffer) override;                                                                   \
    void gather(const Objektpuffer& puffer, size_t& cursor) override;                                              \
    Objekt* clone() override;                                                                                      \
    ZUSAMMENSETZUNG_DEKLARATIONEN(K)

// Declares the object directory's name column that ZUSAMMENSETZUNG_NAMENSSPALTE
// defines from the composition; the class's access after it is public.
#define ZUSAMMENSETZUNG_NAMENSSPALTE_DEKLARATIONEN                                                                 \
public:                                                                                                            \
    wxString get_ObjVerz_Name() override;                                                                          \
    bool has_Editable_ObjVerz_Name() override;                                                                     \
    int get_ObjVerz_NameLength() override;                                                                         \
    void set_ObjVerz_Name(const wxString& name) override
