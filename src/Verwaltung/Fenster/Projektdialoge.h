#pragma once
// The project's own dialogs, opened by the main window's commands: the project
// settings, the editor of the touch-display messages and the questions of
// inserting a template. The project keeps the values and what it does with
// the answers; only the windows are here.
#include "Verwaltung/Projekt.h"
#include <functional>

class wxWindow;
class Mein_Projekteinstellungen_Dialog;

// Shows the project settings dialog through `zeigen` (which returns how the
// dialog ended) and hands the values to the project on OK.
void zeige_Projekteinstellungen(Projekt& projekt, wxWindow* eltern,
                                const std::function<int(Mein_Projekteinstellungen_Dialog&)>& zeigen);
// Shows the editor of the project's 32 touch-display messages and takes them
// back on OK; without a touch page it only says so (1.041).
void zeige_Meldungseditor(Projekt& projekt, wxWindow* eltern);
// What inserting a template asks, answered by the assignment dialog and the
// full-screen question (Yes switches).
Vorlagenfragen Vorlagenfragen_mit_Dialogen(wxWindow* eltern);
