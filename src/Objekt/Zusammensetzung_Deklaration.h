#pragma once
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
    void save_xml(wxXmlNode* element, bool top_level, const wxString& basis_pfad, Vorlagendaten* vorlage) override; \
    void load_xml(wxXmlNode* element, const wxString& basis_pfad, bool flag, Objekt_Ladekontext* kontext) override; \
    /* The caller owns the result. */                                                                              \
    static K* create_from_binary(const Objektpuffer& puffer);                                                      \
                                                                                                                   \
private:                                                                                                           \
    static const Zusammensetzung<K> zusammensetzung
