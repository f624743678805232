#pragma once
// Intercepts modal dialogs in window tests: the handler sees the dialog and
// answers in place of the user, so nothing is shown.
#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <cxxabi.h>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace objtest {
// The dialog's class name as the source spells it.
inline std::string klassenname(const wxDialog& d)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> n(abi::__cxa_demangle(typeid(d).name(), nullptr, nullptr, &status),
                                             std::free);
    return status == 0 && n ? n.get() : typeid(d).name();
}

class DialogHook : public wxModalDialogHook
{
public:
    explicit DialogHook(std::function<int(wxDialog*)> f) : handler(std::move(f)) { Register(); }
    int calls = 0;
protected:
    int Enter(wxDialog* d) override
    {
        // The toolkit's generic message box passes the hooks twice for one showing (its
        // own ShowModal, then the dialog's): the second is the showing already let through.
        if (d == gezeigt)
            return wxID_NONE;
        ++calls;
        const int antwort = handler(d);
        if (antwort == wxID_NONE)
            gezeigt = d;
        return antwort;
    }
    void Exit(wxDialog* d) override
    {
        if (d == gezeigt)
            gezeigt = nullptr;
    }

private:
    std::function<int(wxDialog*)> handler;
    wxDialog* gezeigt = nullptr;  // the dialog let through and still showing
};

// Runs `aufruf` with every modal dialog of class D answered by `antwort` and
// any other dialog cancelled; the number of dialogs shown.
template <class D>
int beantworte(const std::function<void()>& aufruf, const std::function<int(D&)>& antwort)
{
    DialogHook hook([&](wxDialog* d) {
        auto* dlg = dynamic_cast<D*>(d);
        return dlg ? antwort(*dlg) : int(wxID_CANCEL);
    });
    aufruf();
    return hook.calls;
}
}
