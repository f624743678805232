// The floor of the start-up benchmark: a bare toolkit frame of the size the
// designer's main window has on a first start (1024 x 768), shown, and closed at
// its first idle moment. Linked with the toolkit only.
#include "erster_leerlauf.h"
#include <wx/app.h>
#include <wx/frame.h>

namespace {

class Leerer_Rahmen : public wxApp
{
public:
    bool OnInit() override
    {
        auto* rahmen = new wxFrame(nullptr, wxID_ANY, "HV-Vazarizi", wxDefaultPosition, wxSize(1024, 768));
        rahmen->Show();
        schliesse_beim_ersten_Leerlauf(*this, rahmen);
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(Leerer_Rahmen);
