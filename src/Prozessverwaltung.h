#pragma once
// Launcher of outside programs (placeholder until the launcher lands).
class Hauptfenster_mein;
class Prozessverwaltung
{
public:
    explicit Prozessverwaltung(Hauptfenster_mein* hauptfenster) : Hauptfenster(hauptfenster) {}
private:
    Hauptfenster_mein* Hauptfenster;
};
