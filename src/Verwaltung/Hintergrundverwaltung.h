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

    const wxImage& get_Anzeige() const { return Anzeige; }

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
    GlobaleEinstellungen* einstellungen;
};
