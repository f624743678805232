// Encrypts (or, with -d, decrypts) a description file with the description-file
// cipher. Usage: hv_cryptfile [-d] [--password-stdin] INPUT OUTPUT
// Without --password-stdin the program's description-file password (its setting,
// by default the built-in one) is used; a password is never taken from the command
// line, where other users could see it.
#include "DalvinDatDatei/DatSchreiber.h"
#include "Verschlusselung/CryptPaket.h"
#include "Verschlusselung/Schluesselmaterial.h"
#include <wx/file.h>
#include <wx/app.h>
#include <wx/init.h>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    // A console start: the library's GUI application object (and a display) is not needed.
    wxApp::SetInitializerFunction(nullptr);
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    bool entschluesseln = false, von_stdin = false;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (std::strcmp(argv[i], "-d") == 0)
            entschluesseln = true;
        else if (std::strcmp(argv[i], "--password-stdin") == 0)
            von_stdin = true;
        else
            break;
    }
    if (argc - i != 2) {
        std::fprintf(stderr, "usage: hv_cryptfile [-d] [--password-stdin] INPUT OUTPUT\n");
        return 2;
    }
    std::string passwort;
    if (von_stdin) {
        std::getline(std::cin, passwort);
    } else {
        passwort = std::string(get_Definitionsdatei_Passwort_Vorgabe().utf8_str());
    }
    if (passwort.empty()) {
        std::fprintf(stderr, "hv_cryptfile: empty password\n");
        return 2;
    }
    wxFile in(wxString::FromUTF8(argv[i]), wxFile::read);
    if (!in.IsOpened()) {
        std::fprintf(stderr, "hv_cryptfile: cannot read %s\n", argv[i]);
        return 1;
    }
    std::vector<uint8_t> daten(static_cast<size_t>(in.Length()));
    if (!daten.empty() && in.Read(daten.data(), daten.size()) != static_cast<ssize_t>(daten.size())) {
        std::fprintf(stderr, "hv_cryptfile: cannot read %s\n", argv[i]);
        return 1;
    }
    std::vector<uint8_t> aus;
    if (entschluesseln) {
        if (!decrypt_CFB_HMAC(passwort, daten.data(), daten.size(), aus)) {
            std::fprintf(stderr, "hv_cryptfile: wrong password or damaged file\n");
            return 1;
        }
    } else {
        aus = encrypt_CFB_HMAC(passwort, daten.data(), daten.size());
    }
    if (!schreibe_Datei_sicher(wxString::FromUTF8(argv[i + 1]), aus)) {
        std::fprintf(stderr, "hv_cryptfile: cannot write %s\n", argv[i + 1]);
        return 1;
    }
    return 0;
}
