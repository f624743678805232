#pragma once
// The editor of the two web page families (the logger's online schema and
// the web-monitoring page): a right click shows the page's own object menu
// instead of the general one, once the page's background loaded.
#include "Anzeigeseite/Fenster/Seiteneditor.h"
#include <functional>
#include <vector>

class Webseite;

class Webseiteneditor : public Seiteneditor
{
public:
    explicit Webseiteneditor(Webseite& seite);

    // The page's own object menu, shown on a right click instead of the
    // general one: "Gesperrt" (lockable objects), "Eigenschaften..." and the
    // family's own entries. The selection does not change. A page whose
    // background never loaded has the general menu.
    bool on_right_down(const Mauseingabe& maus) override;
    void on_right_down_Web();
    void on_Objektmenue(int id);
    Menue& get_Objekt_Kontextmenu() { return Objekt_Kontextmenu; }

    Webseite& get_Webseite() const { return webseite; }

protected:
    // One row of the object menu: its label, a check item or not, a separator
    // before it, when the selected object shows it (unset: always), its check
    // state and its command (given the item's check state). Its menu id is its
    // place among the rows.
    struct Objektaktion
    {
        const char* text;
        bool haken = false;
        bool trenner = false;
        std::function<bool(Webseiteneditor&, Objekt*)> zeigen;
        std::function<bool(Webseiteneditor&, Objekt*)> gesetzt;
        std::function<void(Webseiteneditor&, Objekt*, bool angehakt)> ausfuehren;
    };
    // The family's rows behind "Eigenschaften...".
    virtual std::vector<Objektaktion> Familienobjektaktionen() const { return {}; }
    // "Gesperrt", "Eigenschaften..." and the family's rows.
    std::vector<Objektaktion> Objektaktionen() const;

private:
    Webseite& webseite;
    Menue Objekt_Kontextmenu;
};
