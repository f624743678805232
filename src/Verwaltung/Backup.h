#pragma once
// Time-stamped backups of a project: before every save the project file and the
// project's "HV-Vazarizi" folder are copied into "Backup/YYYYMMDDhhmmss/", and
// the oldest backups beyond the setting "AnzahlBackups" (5 by default) are removed.
#include <wx/datetime.h>
#include <wx/filename.h>
#include <functional>
#include <string>

// The clock of the backups: local time now, replaceable in tests.
using Backup_Uhr = std::function<wxDateTime()>;
void set_Backup_Uhr(Backup_Uhr uhr);  // an empty function restores the system clock

// The number of backups to keep: "AnzahlBackups" as an unsigned decimal; 5 when
// missing, empty or not a number.
unsigned long get_Anzahl_Backups();

// The backup folder name of a time: 14 digits and a slash.
wxString backup_Zeitstempel(const wxDateTime& zeit);

// pfad: the project file's path without ".xml". 0 on success, -1 when "Backup" or
// the new backup folder cannot be created; a symbolic link in either place is
// refused (with a message in the log) and neither entered nor rotated.
int create_Backup(const wxFileName& pfad);

// The bytes a backup keeps of a project file: the file as it is, or, when it
// holds clear-text secrets that the loader drops (the FTP user and password of
// older files, the password of older links), the file written without them.
std::string backup_Inhalt(const std::string& projektdatei);

// Writes the backup copy of a project file (see backup_Inhalt) with the
// file's own permissions; false on failure.
bool sichere_Projektdatei(const wxString& datei, const wxString& ziel);

// Copies a folder recursively; entries already at the destination are left.
// Symbolic links are copied as links (never what they point to), a linked
// source folder is not entered, FIFOs, devices and sockets are left out. 0 on
// success, -1 when the source is missing or a link, the destination cannot be
// made or a file copy fails.
int copy_Verzeichnis(const wxString& quelle, const wxString& ziel);

// Removes a file or a folder with everything in it; symbolic links are removed,
// never followed. False when something stayed.
bool entferne_Eintrag(const wxString& pfad);
