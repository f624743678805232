#include "IPC.h"
#include "Uebersetzungsspeicher/Konfigurationsverzeichnis.h"
#include <wx/filename.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/log.h>
#include <wx/socket.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstring>

const char* const IPC_TOPIC = "IPC_CMD";

wxString get_ipc_service_name() { return get_Konfigurationsverzeichnis() + "/HvVazarizi_IPC"; }

wxArrayString split_file_list(const wxString& joined)
{
    wxArrayString out;
    wxString rest = joined;
    while (!rest.empty()) {
        const int bar = rest.Find('|');
        if (bar == wxNOT_FOUND) {
            out.Add(rest);
            break;
        }
        out.Add(rest.Left(size_t(bar)));
        rest = rest.Mid(size_t(bar) + 1);
    }
    return out;
}

wxArrayString filter_handed_over_files(const wxArrayString& files)
{
    wxArrayString out;
    for (const wxString& f : files) {
        const wxFileName fn(f);
        if (!f.empty() && fn.IsOk() && fn.GetExt() == "xml" && fn.FileExists())
            out.Add(f);
    }
    return out;
}

bool IPCConnection::peer_is_same_user()
{
    if (!m_sock)
        return false;
    struct ucred cred;
    socklen_t len = sizeof(cred);
    std::memset(&cred, 0, sizeof(cred));
    if (getsockopt(int(m_sock->GetSocket()), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == geteuid();
}

void IPCConnection::set_timeout_seconds(long seconds)
{
    if (m_sock)
        m_sock->SetTimeout(seconds);
}

const void* IPCConnection::OnRequest(const wxString&, const wxString&, size_t* size, wxIPCFormat)
{
    if (!peer_is_same_user()) {
        *size = 0;
        return nullptr;
    }
    const bool busy = handlers && handlers->busy && handlers->busy();
    answer = wxCharBuffer(busy ? "busy" : "OK");
    *size = std::strlen(answer.data()) + 1;
    return answer.data();
}

bool IPCConnection::OnExec(const wxString&, const wxString& data)
{
    if (!peer_is_same_user())
        return false;
    if (!handlers)
        return true;
    if (!data.empty()) {
        // Only existing project files are taken from another process.
        if (handlers->deliver)
            handlers->deliver(filter_handed_over_files(split_file_list(data)));
    } else if (handlers->raise) {
        handlers->raise();
    }
    return true;
}

wxConnectionBase* IPCServer::OnAcceptConnection(const wxString& topic)
{
    if (topic != IPC_TOPIC)
        return nullptr;
    return new IPCConnection(handlers);
}

wxConnectionBase* IPCClient::OnMakeConnection() { return new IPCConnection(); }

HandOver hand_over_files(const wxString& service, const wxString& joined, int deadline_ms, int retry_ms)
{
    wxLogNull quiet;
    IPCClient client;
    wxStopWatch watch;
    for (;;) {
        wxConnectionBase* conn = client.MakeConnection("localhost", service, IPC_TOPIC);
        if (!conn)
            return HandOver::NO_SERVICE;
        // A hung instance must not hold this start for the socket's default ten minutes.
        if (auto* ipc = dynamic_cast<IPCConnection*>(conn))
            ipc->set_timeout_seconds(2);
        HandOver result = HandOver::TIMED_OUT;
        bool done = false;
        size_t size = 0;
        const void* data = conn->Request(joined, &size, wxIPC_TEXT);
        const wxString reply = (data && size > 0) ? wxString(static_cast<const char*>(data), size - 1) : wxString();
        if (reply == "busy") {
            result = HandOver::BUSY;
            done = true;
        } else if (reply == "OK") {
            conn->Execute(joined);
            result = HandOver::DELIVERED;
            done = true;
        } else if (watch.Time() >= deadline_ms) {
            done = true;
        }
        conn->Disconnect();
        delete conn;
        if (done)
            return result;
        wxMilliSleep(retry_ms);
    }
}
