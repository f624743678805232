#pragma once
// Records what a progress shows, on a clock that lets every step through:
// "open <title>|<text>" when its dialog would appear, then "<value> <text>"
// for each step the dialog would show.
#include "Basis/Fortschritt.h"
#include <memory>
#include <string>
#include <vector>

namespace hvtest {

class Fortschrittsprotokoll
{
public:
    std::vector<std::string> zeilen;

    Fortschritt::Anzeigemacher macher()
    {
        return [this](const wxString& titel, const wxString& text) -> std::unique_ptr<Fortschrittsanzeige> {
            zeilen.push_back("open " + std::string(titel.utf8_str()) + "|" + std::string(text.utf8_str()));
            return std::make_unique<Zeilen>(zeilen);
        };
    }
    // Each reading is a second after the last.
    Fortschritt::Uhr uhr()
    {
        return [this] { return jetzt += 1000; };
    }

private:
    class Zeilen : public Fortschrittsanzeige
    {
    public:
        explicit Zeilen(std::vector<std::string>& zeilen) : zeilen(zeilen) {}
        void zeige(int wert, const wxString& text) override
        {
            zeilen.push_back(std::to_string(wert) + " " + std::string(text.utf8_str()));
        }

    private:
        std::vector<std::string>& zeilen;
    };
    long long jetzt = 0;
};

// A progress giver that is no window, as the model may be handed one.
class Protokollgeber : public Fortschrittsgeber, public Fortschrittsprotokoll
{
public:
    std::unique_ptr<Fortschritt> beginne(const wxString& titel, const wxString& text) override
    {
        return std::make_unique<Fortschritt>(titel, text, macher(), uhr());
    }
};

// In place of the dialog of every progress made over a window while it lives.
class Fortschrittsaufzeichnung : public Fortschrittsprotokoll
{
public:
    Fortschrittsaufzeichnung() { set_Fortschrittsdialog(macher(), uhr()); }
    ~Fortschrittsaufzeichnung() { set_Fortschrittsdialog(nullptr, nullptr); }
    Fortschrittsaufzeichnung(const Fortschrittsaufzeichnung&) = delete;
    Fortschrittsaufzeichnung& operator=(const Fortschrittsaufzeichnung&) = delete;
};

}  // namespace hvtest
