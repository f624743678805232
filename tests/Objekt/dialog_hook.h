#pragma once
// Intercepts modal dialogs in window tests: the handler sees the dialog and
// answers in place of the user, so nothing is shown.
#include <wx/modalhook.h>
#include <functional>

namespace objtest {
class DialogHook : public wxModalDialogHook
{
public:
    explicit DialogHook(std::function<int(wxDialog*)> f) : handler(std::move(f)) { Register(); }
    int calls = 0;
protected:
    int Enter(wxDialog* d) override
    {
        ++calls;
        return handler(d);
    }
    void Exit(wxDialog*) override {}
private:
    std::function<int(wxDialog*)> handler;
};
}
