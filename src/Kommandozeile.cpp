// The command line: text listing of a function data file, open (and save) a
// project without the window, or project files to open after the start-up.
#include "LirvoApp.h"
#include "IPC.h"
#include "Hauptfenster/Eigene/Hauptfenster_mein.h"
#include "Verwaltung/Meldungsbox.h"
#include <wx/cmdline.h>
#include <wx/msgdlg.h>
#include <cstdio>

CommandLineRequest parse_arguments(int argc, const wxString* argv, bool show_usage)
{
    static const wxCmdLineEntryDesc desc[] = {
        {wxCMD_LINE_OPTION, "g", "generate_txt", "", wxCMD_LINE_VAL_STRING, 0},
        {wxCMD_LINE_SWITCH, "c", "autoconvert", "", wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_OPTION, "l", "load", "", wxCMD_LINE_VAL_STRING, 0},
        {wxCMD_LINE_OPTION, "ls", "load_save", "", wxCMD_LINE_VAL_STRING, 0},
        {wxCMD_LINE_PARAM, nullptr, nullptr, "file to load", wxCMD_LINE_VAL_STRING,
         wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE},
        {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
    };
    std::vector<wxChar*> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(const_cast<wxChar*>(argv[i].wc_str()));
    args.push_back(nullptr);
    wxCmdLineParser parser(desc);
    parser.SetCmdLine(argc, args.data());
    CommandLineRequest req;
    if (parser.Parse(show_usage) != 0) {
        req.action = CommandLineRequest::PARSE_ERROR;
        return req;
    }
    req.autoconvert = parser.Found("c");
    wxString value;
    if (parser.Found("ls", &value) && !value.empty()) {
        req.action = CommandLineRequest::LOAD_SAVE;
        req.path = value;
    } else if (parser.Found("l", &value) && !value.empty()) {
        req.action = CommandLineRequest::LOAD;
        req.path = value;
    } else if (parser.Found("g", &value) && !value.empty()) {
        req.action = CommandLineRequest::GENERATE_TXT;
        req.path = value;
    } else if (parser.GetParamCount() > 0) {
        req.action = CommandLineRequest::FILES;
        for (size_t i = 0; i < parser.GetParamCount(); ++i)
            req.files.Add(parser.GetParam(i));
    }
    return req;
}

bool LirvoApp::parse_command_line(bool& already_preloaded)
{
    std::vector<wxString> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    const CommandLineRequest req = parse_arguments(int(args.size()), args.data(), true);

    switch (req.action) {
    case CommandLineRequest::LOAD_SAVE: {
        // Without a window nobody reads a notice: notices go to standard error;
        // questions are still asked, they decide about the project's data.
        set_Meldungsbox([](const wxString& text, const wxString& caption, long stil) {
            if (stil & (wxYES_NO | wxCANCEL))
                return wxMessageBox(text, caption, stil);
            std::fprintf(stderr, "%s: %s\n", static_cast<const char*>(caption.utf8_str()),
                         static_cast<const char*>(text.utf8_str()));
            return int(wxOK);
        });
        load_symbols_and_templates();
        already_preloaded = true;
        const bool opened = pHauptfenster->open_Projekt(req.path, req.autoconvert);
        bool saved = false;
        if (opened) {
            wxCommandEvent ev(wxEVT_MENU, 0);
            pHauptfenster->on_save_Projekt(ev);
            saved = pHauptfenster->has_Projekt();
            if (saved && pHauptfenster->is_Export_fehlgeschlagen()) {
                std::fprintf(stderr, "HV-Vazarizi: the export of %s was not completely written.\n",
                             static_cast<const char*>(req.path.utf8_str()));
                set_exit_status(1);
                return false;
            }
        }
        if (!saved)
            std::fprintf(stderr, "HV-Vazarizi: %s was not opened and saved.\n",
                         static_cast<const char*>(req.path.utf8_str()));
        set_exit_status(saved ? 0 : 1);
        return false;
    }
    case CommandLineRequest::LOAD:
        load_symbols_and_templates();
        already_preloaded = true;
        pHauptfenster->open_Projekt(req.path, req.autoconvert);
        pHauptfenster->Show();
        return true;
    case CommandLineRequest::GENERATE_TXT:
        // The listing is written by the controller data import, which this build does not have.
        std::fprintf(stderr, "HV-Vazarizi: -g (generate_txt) is not available in this build.\n");
        set_exit_status(2);
        return false;
    case CommandLineRequest::FILES:
        for (const wxString& f : req.files)
            pending_files.Add(f);
        return true;
    case CommandLineRequest::NONE:
    case CommandLineRequest::PARSE_ERROR:
        return true;
    }
    return true;
}

bool LirvoApp::start_single_instance()
{
    instance_checker = std::make_unique<wxSingleInstanceChecker>();
    const bool created = instance_checker->CreateDefault();
    const wxString service = get_ipc_service_name();

    if (created && instance_checker->IsAnotherRunning()) {
        if (pending_files.empty())
            return true;
        const wxString joined = wxJoin(pending_files, '|', '\0');
        // Only a list the running instance has taken ends this start; in every other
        // case (no instance, busy, no clear answer, the list not taken) this start
        // opens its files itself.
        if (hand_over_files(service, joined) == HandOver::DELIVERED) {
            set_exit_status(0);
            return false;
        }
        return true;
    }

    IPCHandlers handlers;
    handlers.busy = [this]() { return wxDynamicCast(GetTopWindow(), wxFrame) && modal_hook.count > 0; };
    handlers.deliver = [this](const wxArrayString& files) {
        for (const wxString& f : files)
            pending_files.Add(f);
        if (wxWindow* top = GetTopWindow()) {
            wxCommandEvent* ev = new wxCommandEvent(EVT_OPEN_PENDING, ID_OPEN_PENDING);
            top->GetEventHandler()->QueueEvent(ev);
        }
    };
    handlers.raise = [this]() {
        if (wxFrame* frame = wxDynamicCast(GetTopWindow(), wxFrame)) {
            frame->Iconize(false);
            frame->Raise();
        }
    };
    ipc_server = std::make_unique<IPCServer>(std::move(handlers));
    if (!ipc_server->create(service)) {
        wxMessageBox("IPC service could not be created.", "HV-Vazarizi", wxOK | wxICON_EXCLAMATION);
        set_exit_status(1);
        return false;
    }
    return true;
}
