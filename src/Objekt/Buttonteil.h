#pragma once
// The parts the button classes of the families share, each declared once with
// its fields: the button's own part (kind, device-supplied texts, the active
// state's text) of every button, and the colour-scheme face of the touch,
// controller and interface-device buttons. A family's button derives from
// one of the class templates below, which hold these records and do what the
// button classes do alike, and names the records in its composition
// (Zusammensetzung.h, with the parts' lists in Buttonteil_Felder.h); the
// fields keep their names, so code that reads b.m_typ or b.m_button1_farbe1
// reads the part.
#include "Objekt/CAN_attributes.h"
#include "Objekt/Objekt.h"
#include "Objekt/Uebersetzbare_Felder.h"
#include <wx/colour.h>
#include <wx/string.h>
#include <cstdint>

struct Buttonteil
{
    // Button kind: 1 one state, 3 and 5 switch, 4 push button, 6 action.
    int32_t m_typ = 0;
    // 1: the device takes the texts from the controller.
    int32_t auto_text = 0;
    // Text of the active state.
    wxString Text2;

    int get_typ() const { return m_typ; }
    void set_typ(int v) { m_typ = v; }
    int get_auto_text() const { return auto_text; }
    void set_auto_text(int v) { auto_text = v; }
    wxString get_Text2() const { return Text2; }
    void set_Text2(const wxString& t) { Text2 = t; }

    // The inactive state's text and Text2, up to 33 characters each, for the
    // translation; none while the device supplies them.
    Uebersetzbare_Felder uebersetzbare_Texte(wxString& text);
};

struct Buttonfarben
{
    // 0 plain frame, 1 the fixed gradients, 2 the own colours below.
    int32_t m_farbschema = 1;
    wxColour m_button1_farbe1{156, 255, 156};
    wxColour m_button1_farbe2{25, 194, 25};
    wxColour m_button2_farbe1{255, 158, 62};
    wxColour m_button2_farbe2{155, 113, 0};

    int get_farbschema() const { return m_farbschema; }
    void set_farbschema(int v) { m_farbschema = v; }
    // The four colours in the order the face is drawn with them.
    void get_Farben(wxColour farben[4]) const;
};

// What the button classes of the families have alike, declared once: their
// family's text base, the bus address and the button part; copies of the
// class K itself, appended to a list as any object is; and both texts for
// the translation.
template <class K, class Textbasis>
class Knopfklasse : public Textbasis, public CAN_attributes, public Buttonteil
{
public:
    using Textbasis::Textbasis;
    Knopfklasse() = default;

    void copy_to(Objekt*& tail) override { Objekt::copy_to(tail); }
    Objekt* clone() override { return new K(static_cast<const K&>(*this)); }
    // Both texts, none while the device supplies them.
    Uebersetzbare_Felder uebersetzbare_Felder() override { return uebersetzbare_Texte(this->Text); }

protected:
    // A tree prototype's binding: its kind, the bus address and the
    // controller function's value (dat_numb, fkt_id, fkt_typ, dev_id).
    void binde_Prototyp(int typ, int knoten, int index, int subindex, int dat, int fkt, int fkt_t, int dev)
    {
        static_cast<CAN_attributes&>(*this) = CAN_attributes(dat, fkt, fkt_t, dev);
        can_knoten = knoten;
        can_index = index;
        can_subindex = subindex;
        m_typ = typ;
    }
};

// The buttons with a face in a colour scheme (touch, controller, interface
// device): they add the scheme, take the frame's corner handles and are
// placed by their frame.
template <class K, class Textbasis>
class Farbknopf : public Knopfklasse<K, Textbasis>, public Buttonfarben
{
public:
    using Knopfklasse<K, Textbasis>::Knopfklasse;
    Farbknopf() = default;

    int hit_handles(int x, int y) override { return this->hit_Rechteckgriffe(x, y, true); }
    int get_Position_mode() override { return 1; }
};
