#pragma once
// Single-instance hand-over: a later start hands its project files to the running
// instance over a local socket in the user's configuration folder.
#include <wx/ipc.h>
#include <wx/buffer.h>
#include <functional>
#include <memory>

// What the running instance does with a hand-over; set by the application, replaced in tests.
struct IPCHandlers
{
    std::function<bool()> busy;                     // a modal dialog is open
    std::function<void(const wxArrayString&)> deliver;  // queue these files for opening
    std::function<void()> raise;                    // bring the main window to the front
};

// Full path of the local socket: the file "HvVazarizi_IPC" in the configuration folder.
wxString get_ipc_service_name();
extern const char* const IPC_TOPIC;  // "IPC_CMD"

class IPCConnection : public wxTCPConnection
{
public:
    explicit IPCConnection(std::shared_ptr<const IPCHandlers> handlers = nullptr) : handlers(std::move(handlers)) {}
    ~IPCConnection() override = default;

    bool OnExec(const wxString& topic, const wxString& data) override;
    const void* OnRequest(const wxString& topic, const wxString& item, size_t* size,
                          wxIPCFormat format) override;

    // Limits how long one request may wait for the other side.
    void set_timeout_seconds(long seconds);

    // Whether the peer process runs as this process's user.
    bool peer_is_same_user();

private:
    std::shared_ptr<const IPCHandlers> handlers;  // shared: a connection may outlive its server
    wxCharBuffer answer;
};

class IPCServer : public wxTCPServer
{
public:
    explicit IPCServer(IPCHandlers h) : handlers(std::make_shared<const IPCHandlers>(std::move(h))) {}
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override;
private:
    std::shared_ptr<const IPCHandlers> handlers;
};

class IPCClient : public wxTCPClient
{
public:
    wxConnectionBase* OnMakeConnection() override;
};

// Splits a hand-over list at "|": empty parts between two separators stay, a
// trailing separator adds nothing.
wxArrayString split_file_list(const wxString& joined);

// Keeps only the entries of a handed-over list that name existing ".xml" files.
wxArrayString filter_handed_over_files(const wxArrayString& files);

// The second-instance side: tries to hand the joined list over until the deadline.
enum class HandOver { NO_SERVICE, BUSY, DELIVERED, TIMED_OUT };
HandOver hand_over_files(const wxString& service, const wxString& joined, int deadline_ms, int retry_ms);
