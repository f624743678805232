#pragma once
// A link with a user permission level (0 open, 3 password). Older project files
// may carry levels the program no longer offers; the project manager asks about
// them after loading. The link class derives from this.
class Link_Berechtigung
{
public:
    virtual ~Link_Berechtigung() = default;
    virtual int get_Berechtigung() const = 0;
    virtual void set_Berechtigung(int stufe) = 0;
};
