#pragma once
// A page whose size follows the project's display format (the controller
// pages): the project brings it into line after the settings changed.
class Seitenformat
{
public:
    virtual ~Seitenformat() = default;
    // Takes the size the project's format gives and rebuilds the background.
    virtual void set_Format() = 0;
    // Moves objects that stick out back inside; 1 when anything changed.
    virtual int fit_Objekte() = 0;
};
