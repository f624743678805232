#pragma once
// The busy pointer while long work runs, shown only where there are windows:
// a run without a window has no pointer to change (and no display to make one
// on).
class Wartezeiger
{
public:
    Wartezeiger();
    ~Wartezeiger();
    Wartezeiger(const Wartezeiger&) = delete;
    Wartezeiger& operator=(const Wartezeiger&) = delete;

private:
    bool an;
};
