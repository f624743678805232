#pragma once
// Which dialog shows a page's properties. Pages never open a window: the
// dialog of a page class is written on the window side and registered there
// for its class with a static Seitendialog_Eintrag, for example
//     const Seitendialog_Eintrag logger(&bearbeite_Onlineschema);  // int bearbeite_Onlineschema(Onlineschema_Quendel&, int modus)
// and the page list's commands run it through bearbeite_Seite. The mode is the
// caller's (0 a new page, 1 the page's own properties, ...); the answer is 0
// when the dialog was cancelled or changed nothing the page list shows.
#include <functional>
#include <typeindex>
#include <typeinfo>

class Anzeigeseite;

template <class S>
struct Seitendialog_fuer
{
};

class Seitendialog_Eintrag
{
public:
    using Dialog = std::function<int(Anzeigeseite& seite, int modus)>;

    Seitendialog_Eintrag(std::type_index klasse, Dialog dialog);

    template <class S>
    explicit Seitendialog_Eintrag(int (*dialog)(S&, int)) : Seitendialog_Eintrag(Seitendialog_fuer<S>(), dialog)
    {
    }

    template <class S, class B>
    Seitendialog_Eintrag(Seitendialog_fuer<S>, int (*dialog)(B&, int))
        : Seitendialog_Eintrag(std::type_index(typeid(S)),
                               [dialog](Anzeigeseite& s, int modus) { return dialog(dynamic_cast<S&>(s), modus); })
    {
    }
};

// Shows the properties dialog of the page's class with the mode; 0 when the
// class has none.
int bearbeite_Seite(Anzeigeseite& seite, int modus);
