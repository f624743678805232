#pragma once
// The controller display background of a project: the bytes of the chosen
// background picture, the decoded background, the watermark and the composed
// 480 x 272 display picture that the controller pages show and export. A copy of
// the chosen background is kept as "HV-Vazarizi/qzhintergrund.<ext>".
#include "Basis/Displaybilder.h"
#include <wx/image.h>
#include <wx/string.h>
#include <cstdint>
#include <vector>

class GlobaleEinstellungen;

class Hintergrundverwaltung
{
public:
    std::vector<uint8_t> Bilddaten;  // the chosen picture file, unchanged
    wxImage Hintergrund;             // decoded, 480 x 272
    wxImage Wasserzeichen;           // scaled, with the opacity applied
    wxImage Anzeige;                 // background with the watermark

    explicit Hintergrundverwaltung(GlobaleEinstellungen* einstellungen);
    // `aufgeschoben`: for a project without a window, which may never show or
    // export the display picture: the pictures are composed at their first
    // use (get_Anzeige, draw, bereite), not here nor in a load_Bilder that
    // reads no background file. Until then the three pictures above are not
    // made: code that reads or sets them directly calls bereite() first.
    Hintergrundverwaltung(GlobaleEinstellungen* einstellungen, bool aufgeschoben);

    // Composes what was left for the first use (nothing when nothing was).
    void bereite();

    // Rebuilds background, watermark and display picture from the settings; with
    // `datei_lesen` the background file (its project copy first) is read first.
    void load_Bilder(const wxString& projektordner, bool datei_lesen);
    // Draws background and watermark into the target (480 x 272).
    void draw(wxImage& ziel);
    // Writes the held picture as the project's copy and points qz_background at
    // it once it was written. False when the copy could not be written.
    bool save_Hintergrund(const wxString& projektordner);
    // Writes the watermark file named by qz_wm as "HV-Vazarizi/qzwatermark.png".
    // True when the copy is in place (or the file is that copy already); a
    // missing source keeps an existing copy.
    bool save_Wasserzeichen(const wxString& projektordner);
    // Loads "HV-Vazarizi/qzwatermark.png" as the watermark (empty when missing).
    void load_Wasserzeichen(const wxString& projektordner);

    const wxImage& get_Anzeige() const
    {
        const_cast<Hintergrundverwaltung*>(this)->bereite();
        return Anzeige;
    }

    // The longest side a scaled watermark gets (four times the display's
    // width: the display shows less than a quarter of such a picture).
    static constexpr int Wasserzeichen_max = displaybilder::Wasserzeichen_max;
    // The watermark's drawn size: the picture's size times the scaling, each
    // side truncated; (0, 0) for a scaling that is not a positive number, and
    // never longer than Wasserzeichen_max on either side. The stored scaling
    // stays as the project file has it.
    static wxSize Wasserzeichen_Groesse(const wxSize& bild, float skalierung);

    static wxImage eingebauter_Hintergrund();
    static wxImage eingebautes_Wasserzeichen();
    // "HV-Vazarizi/qzhintergrund." and the extension of the background path.
    static wxString kopie_Pfad(const wxString& projektordner, const wxString& hintergrund);

private:
    // What is left to compose: nothing, the constructor's built-in pictures,
    // or a load_Bilder of the folder below.
    enum class Ausstehend
    {
        nichts,
        eingebaut,
        laden,
    };
    void setze_Bilder(const wxString& projektordner);

    GlobaleEinstellungen* einstellungen;
    bool aufgeschoben = false;
    Ausstehend ausstehend;
    wxString ausstehender_Ordner;
    bool wasserzeichen_ausstehend = false;  // load_Wasserzeichen follows the composing
    wxString ausstehender_Wasserzeichenordner;
};
