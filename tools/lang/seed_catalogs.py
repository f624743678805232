#!/usr/bin/env python3
"""Writes the first translations of the program's texts into data/lang/<code>/<catalog>.po.

Run once when a language or a catalog is added; afterwards tools/lang/update-catalogs
merges new source texts and translators edit the .po files directly.
"""
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

LANGS = ["en", "fr", "it", "es", "nl", "cs", "hu", "ro"]

# German source text -> translations, in the order of LANGS.
TEXTS = {
    "Kein Projekt geöffnet.": ["No project open.", "Aucun projet ouvert.", "Nessun progetto aperto.",
        "Ningún proyecto abierto.", "Geen project geopend.", "Žádný projekt není otevřen.",
        "Nincs megnyitott projekt.", "Niciun proiect deschis."],
    "Das Projekt %s kann in dieser Version noch nicht geöffnet werden.": [
        "The project %s cannot be opened in this version yet.",
        "Le projet %s ne peut pas encore être ouvert dans cette version.",
        "Il progetto %s non può ancora essere aperto in questa versione.",
        "El proyecto %s todavía no se puede abrir en esta versión.",
        "Het project %s kan in deze versie nog niet worden geopend.",
        "Projekt %s zatím nelze v této verzi otevřít.",
        "A(z) %s projekt ebben a verzióban még nem nyitható meg.",
        "Proiectul %s nu poate fi încă deschis în această versiune."],
    "Projekt öffnen": ["Open project", "Ouvrir un projet", "Apri progetto", "Abrir proyecto",
        "Project openen", "Otevřít projekt", "Projekt megnyitása", "Deschidere proiect"],
    "Projektdateien (*.xml)|*.xml": ["Project files (*.xml)|*.xml", "Fichiers de projet (*.xml)|*.xml",
        "File di progetto (*.xml)|*.xml", "Archivos de proyecto (*.xml)|*.xml",
        "Projectbestanden (*.xml)|*.xml", "Soubory projektu (*.xml)|*.xml",
        "Projektfájlok (*.xml)|*.xml", "Fișiere de proiect (*.xml)|*.xml"],
    "Projekt öffnen...": ["Open project...", "Ouvrir un projet...", "Apri progetto...",
        "Abrir proyecto...", "Project openen...", "Otevřít projekt...", "Projekt megnyitása...",
        "Deschidere proiect..."],
    "Projekt speichern": ["Save project", "Enregistrer le projet", "Salva progetto",
        "Guardar proyecto", "Project opslaan", "Uložit projekt", "Projekt mentése", "Salvare proiect"],
    "Beenden": ["Exit", "Quitter", "Esci", "Salir", "Afsluiten", "Konec", "Kilépés", "Ieșire"],
    "Datei": ["File", "Fichier", "File", "Archivo", "Bestand", "Soubor", "Fájl", "Fișier"],
    "Laden": ["Loading", "Chargement", "Caricamento", "Cargando", "Laden", "Načítání", "Betöltés",
        "Încărcare"],
    "Symbole werden geladen.": ["Loading symbols.", "Chargement des symboles.",
        "Caricamento dei simboli.", "Cargando símbolos.", "Symbolen worden geladen.",
        "Načítají se symboly.", "Szimbólumok betöltése.", "Se încarcă simbolurile."],
    "Vorlagen werden geladen.": ["Loading templates.", "Chargement des modèles.",
        "Caricamento dei modelli.", "Cargando plantillas.", "Sjablonen worden geladen.",
        "Načítají se šablony.", "Sablonok betöltése.", "Se încarcă șabloanele."],
    "Die Datei %s konnte nicht geöffnet werden!": ["The file %s could not be opened!",
        "Le fichier %s n'a pas pu être ouvert !", "Impossibile aprire il file %s!",
        "¡No se pudo abrir el archivo %s!", "Het bestand %s kon niet worden geopend!",
        "Soubor %s nelze otevřít!", "A(z) %s fájl nem nyitható meg!",
        "Fișierul %s nu a putut fi deschis!"],
    "Der Ordner %s konnte nicht angelegt werden.": ["The folder %s could not be created.",
        "Le dossier %s n'a pas pu être créé.", "Impossibile creare la cartella %s.",
        "No se pudo crear la carpeta %s.", "De map %s kon niet worden aangemaakt.",
        "Složku %s nelze vytvořit.", "A(z) %s mappa nem hozható létre.",
        "Dosarul %s nu a putut fi creat."],
}


def esc(s):
    return s.replace("\\", "\\\\").replace('"', '\\"')


def header(code, catalog):
    return ('msgid ""\nmsgstr ""\n'
            '"Project-Id-Version: HV-Vazarizi\\n"\n'
            f'"Language: {code}\\n"\n'
            '"MIME-Version: 1.0\\n"\n'
            '"Content-Type: text/plain; charset=UTF-8\\n"\n'
            '"Content-Transfer-Encoding: 8bit\\n"\n\n')


def write(path, body):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(body)
    os.replace(tmp, path)


def main():
    base = os.path.join(ROOT, "data", "lang")
    for i, code in enumerate(LANGS):
        body = header(code, code)
        for src, tr in TEXTS.items():
            body += f'msgid "{esc(src)}"\nmsgstr "{esc(tr[i])}"\n\n'
        write(os.path.join(base, code, code + ".po"), body)
        # Controller function and controller texts: filled as those parts arrive.
        for extra in ("vantrel", "qztech"):
            p = os.path.join(base, code, extra + ".po")
            if not os.path.exists(p):
                write(p, header(code, extra))
        if code != "en":
            p = os.path.join(base, code, code + "_sys.po")
            if not os.path.exists(p):
                write(p, header(code, code + "_sys"))
    p = os.path.join(base, "de", "de_sys.po")
    if not os.path.exists(p):
        write(p, header("de", "de_sys"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
