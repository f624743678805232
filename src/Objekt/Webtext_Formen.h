#pragma once
// The stored forms of the two web families' text objects (the logger's online
// schema and the web monitoring), declared once. The object's own part is the
// lock flag "lockabel", the lock level "locked", the family's own fields and
// the value codes "Syntax" and "Syntax2"; the whole form is the Objekt part,
// the text part, the own part and, for a value, the value's part.
#include "Basis/Datenverzeichnis.h"
#include "Objekt/Objekt.h"
#include "Objekt/Text_attributes.h"
#include "Objekt/Webtext_Obj.h"
#include "Objekt/Wertcodes.h"
#include "Objekt/Zusammensetzung.h"
#include <initializer_list>
#include <vector>

// K keeps its lock flag as `lockabel`; `eigene` stand between the lock level
// and the codes. The class's scatter and gather move this part.
template <class K>
Zusammensetzung<K> Webtext_Eigenteil(std::initializer_list<Teil<K>> eigene)
{
    std::vector<Teil<K>> teile = {{"lockabel", &K::lockabel}, {"locked", &Objekt::Sperre}};
    teile.insert(teile.end(), eigene);
    teile.emplace_back(wertcodes_liste);
    return Zusammensetzung<K>("", std::move(teile));
}

// The whole form of K, whose own part is that of its web text P (K itself or
// a base), followed by `wert`; at top level "Objekt_Typ" `name` last.
template <class K, class P>
Zusammensetzung<K> Webtext_Zusammensetzung(Zusammensetzung_Name<K> name, const Zusammensetzung<P>& eigenteil,
                                           std::initializer_list<Teil<K>> wert = {})
{
    std::vector<Teil<K>> teile = {Teil<K>::template Basis<Objekt>(), Teil<K>::template Basis<Text_attributes>(),
                                  Teil<K>::Form(eigenteil)};
    teile.insert(teile.end(), wert);
    return Zusammensetzung<K>(name, std::move(teile));
}

template <class K>
Webtext_Obj<K>::Webtext_Obj() : Text_attributes(wxString(), Standardschrift)
{
}

template <class K>
void Webtext_Obj<K>::scatter(Objektpuffer& buffer)
{
    eigenteil.scatter_all(buffer, static_cast<K&>(*this));
}

template <class K>
void Webtext_Obj<K>::gather(const Objektpuffer& buffer, size_t& cursor)
{
    eigenteil.gather_all(buffer, static_cast<K&>(*this), cursor);
}
