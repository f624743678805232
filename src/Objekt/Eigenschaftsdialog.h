#pragma once
// Which dialog shows an object's properties. The objects never open a window:
// the dialog of a class is written on the window side and registered there for
// its class with a static Eigenschaftsdialog_Eintrag, for example
//     const Eigenschaftsdialog_Eintrag linie(&bearbeite_Linie);  // void bearbeite_Linie(Linie_Obj&, Objektliste*)
// and the editor's "Eigenschaften", its double click and the other callers run
// it through bearbeite_Eigenschaften. A class that shows its base class's
// dialog names both:
//     const Eigenschaftsdialog_Eintrag symbol(Eigenschaften_fuer<CAN_Symbol>(), &bearbeite_CAN_Obj);
// The dialog fills its value record from the object, shows itself and hands
// the values back through the object's undoable setters (one undo step in the
// list, when there is one).
#include <functional>
#include <initializer_list>
#include <typeindex>
#include <typeinfo>

class Objekt;
class Objektliste;

template <class K>
struct Eigenschaften_fuer
{
};

class Eigenschaftsdialog_Eintrag
{
public:
    using Dialog = std::function<void(Objekt& objekt, Objektliste* liste)>;

    Eigenschaftsdialog_Eintrag(std::type_index klasse, Dialog dialog);

    template <class K>
    explicit Eigenschaftsdialog_Eintrag(void (*dialog)(K&, Objektliste*))
        : Eigenschaftsdialog_Eintrag(Eigenschaften_fuer<K>(), dialog)
    {
    }

    template <class K, class B>
    Eigenschaftsdialog_Eintrag(Eigenschaften_fuer<K>, void (*dialog)(B&, Objektliste*))
        : Eigenschaftsdialog_Eintrag(std::type_index(typeid(K)),
                                     [dialog](Objekt& o, Objektliste* liste) { dialog(dynamic_cast<K&>(o), liste); })
    {
    }
};

// A class and the mode a dialog of several classes shows it in.
struct Klasse_im_Modus
{
    std::type_index klasse;
    int modus;
};

template <class K>
Klasse_im_Modus im_Modus(int modus = 0)
{
    return {std::type_index(typeid(K)), modus};
}

// One dialog for the classes it shows, each in its mode, registered once:
//     const Eigenschaftsdialog_Eintrag textzeilen(
//         &zeige_Textzeilen, {im_Modus<Text_Obj_TextFo>(4), im_Modus<Value_Obj_TextFo>(5)});
// with void zeige_Textzeilen(Objekt&, Objektliste*, int modus). The dialog
// binds its controls to property names (Objekt::Eigenschaft), so one function
// serves every class whose fields carry those names.
class Eigenschaftsdialog_Klassen
{
public:
    using Dialog = void (*)(Objekt& objekt, Objektliste* liste, int modus);

    Eigenschaftsdialog_Klassen(Dialog dialog, std::initializer_list<Klasse_im_Modus> klassen);
};

// Whether a dialog is registered for the object's own class.
bool hat_Eigenschaftsdialog(const Objekt& objekt);
// Shows the properties dialog of the object's class. A class without a
// registered dialog has none: nothing happens.
void bearbeite_Eigenschaften(Objekt& objekt, Objektliste* liste);
