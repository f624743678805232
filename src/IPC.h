#pragma once
// Single-instance hand-over: a later start hands its project files to the running
// instance over a local socket in the user's configuration folder.
//
// The bytes on the socket are those of the toolkit's socket IPC (wxTCPServer and
// wxTCPClient), so that starts and running instances of older versions still
// understand this one: one code byte per message; strings and data carry a 32-bit
// little-endian length before their bytes.
//   client: CONNECT topic, REQUEST item format, EXECUTE format data, DISCONNECT
//   server: CONNECT (accepted) or FAIL after CONNECT; REQUEST_REPLY data or FAIL
//           after REQUEST; nothing after EXECUTE; it closes after DISCONNECT.
// The server here is the program's own: the toolkit's reads a client's first
// message in a nested event loop, with no bound on its length and before anyone
// could look at the peer, and it listens with a backlog of 5.
//
// The file list goes in EXECUTE, in one of two forms:
//   - UTF-8 text with its NUL, the names joined with "|" (format 17): what every
//     version sends and understands. This start sends it whenever no name holds a
//     "|", so that a running instance of an older version opens the files too.
//   - file names (format 15): each name in UTF-8 followed by a NUL, which no file
//     name can hold. This start sends it when a name holds a "|"; an older
//     instance cannot read it and opens nothing, rather than parts of a name.
// The names are absolute: the running instance works in another folder. Text
// lists of older starts may hold relative names, which are refused as well as
// names of missing files and of files that are not ".xml"; the instance reports
// every refused name. The REQUEST's item is the text list; it is not looked at.
#include <wx/event.h>
#include <wx/arrstr.h>
#include <wx/timer.h>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

// What the running instance does with a hand-over; set by the application, replaced in tests.
struct IPCHandlers
{
    std::function<bool()> busy;                     // a modal dialog is open
    std::function<void(const wxArrayString&)> deliver;  // queue these files for opening
    std::function<void()> raise;                    // bring the main window to the front
    std::function<void(const wxArrayString&)> refuse;  // names it does not open: report them
};

// Full path of the local socket: the file "HvVazarizi_IPC" in the configuration folder.
wxString get_ipc_service_name();
extern const char* const IPC_TOPIC;  // "IPC_CMD"

// Message codes of the wire format.
enum IPCCode : uint8_t
{
    IPC_EXECUTE = 1,
    IPC_REQUEST = 2,
    IPC_POKE = 3,
    IPC_ADVISE_START = 4,
    IPC_ADVISE_REQUEST = 5,
    IPC_ADVISE = 6,
    IPC_ADVISE_STOP = 7,
    IPC_REQUEST_REPLY = 8,
    IPC_FAIL = 9,
    IPC_CONNECT = 10,
    IPC_DISCONNECT = 11,
};
// Data formats used here (the toolkit's numbers).
enum : uint8_t
{
    IPC_FORMAT_TEXT = 1,
    IPC_FORMAT_FILENAME = 15,
    IPC_FORMAT_UTF8TEXT = 17,
    IPC_FORMAT_UTF32TEXT = 18
};

// The longest string or data block either side accepts: far more than any list of
// project files a start is given, far less than what hurts.
constexpr size_t IPC_MAX_MESSAGE = size_t(1) << 20;

// One message of a client.
struct IPCMessage
{
    IPCCode code = IPC_FAIL;
    std::string text;    // CONNECT: topic; REQUEST: item; EXECUTE: data (raw bytes)
    uint8_t format = 0;  // REQUEST and EXECUTE
};

// Cuts the bytes a client sends into messages. It never keeps more than one message
// of at most max_length bytes plus what the last feed brought; a longer announced
// length is refused before anything is allocated for it.
class IPCMessageReader
{
public:
    explicit IPCMessageReader(size_t max_length = IPC_MAX_MESSAGE) : max_length(max_length) {}
    void feed(const char* data, size_t size) { buffer.append(data, size); }
    enum Result { NEED_MORE, MESSAGE, BAD };
    // Takes the next complete message out of the buffer. BAD: an unknown code, a
    // message no client sends, or a length above the limit; the stream is unusable.
    Result next(IPCMessage& out);
    size_t buffered() const { return buffer.size() - pos; }

private:
    size_t max_length;
    std::string buffer;
    size_t pos = 0;  // start of the next unread message in buffer
};

// The server's side of one connection, without the socket: takes what the client
// sent, gives what to send back and whether to close.
class IPCSession
{
public:
    IPCSession(std::shared_ptr<const IPCHandlers> handlers, size_t max_length = IPC_MAX_MESSAGE)
        : handlers(std::move(handlers)), reader(max_length) {}
    // Returns the bytes to send; open() tells whether the connection stays.
    std::string receive(const char* data, size_t size);
    bool open() const { return state != CLOSED; }
    // Whether receive() has seen a complete message since the last call.
    bool take_progress() { const bool p = progress; progress = false; return p; }
    size_t buffered() const { return reader.buffered(); }

private:
    void handle(const IPCMessage& m, std::string& out);
    std::shared_ptr<const IPCHandlers> handlers;
    IPCMessageReader reader;
    enum { AWAIT_CONNECT, CONNECTED, CLOSED } state = AWAIT_CONNECT;
    bool progress = false;
};

// Text of handed-over data in one of the text formats; false for other formats and
// for bytes that are not valid in their encoding.
bool ipc_text_from_data(const std::string& data, uint8_t format, wxString& text);

// Bounds of the server.
struct IPCLimits
{
    size_t max_message = IPC_MAX_MESSAGE;
    size_t max_connections = 32;  // more: the one idle longest is closed
    int idle_ms = 10000;          // a connection without a complete message for this long is closed
    int backlog = 4096;           // connections waiting to be accepted (the system may cap it)
};

// The running instance's service: a local socket only its user may reach, served
// from the main loop.
class IPCServer : public wxEvtHandler
{
public:
    explicit IPCServer(IPCHandlers h, IPCLimits limits = IPCLimits());
    ~IPCServer() override;
    // Creates the socket file (mode 0600, a stale one is replaced) and starts listening.
    bool create(const wxString& path);
    size_t connection_count() const { return connections.size(); }

private:
    class Connection;
    class Listener;
    void accept_waiting();
    void close_connection(Connection* c);
    void reap();
    void sweep_idle();
    std::shared_ptr<const IPCHandlers> handlers;
    IPCLimits limits;
    int listen_fd = -1;
    std::unique_ptr<Listener> listener;
    std::list<std::unique_ptr<Connection>> connections;
    std::list<std::unique_ptr<Connection>> closed;  // deleted outside their own callbacks
    bool reap_queued = false;
    wxTimer idle_timer;
    wxString path;
    unsigned long long socket_dev = 0, socket_ino = 0;  // the file this server made
};

// Splits a hand-over list at "|": empty parts between two separators stay, a
// trailing separator adds nothing.
wxArrayString split_file_list(const wxString& joined);

// The names of handed-over data in either form; false for other formats and for
// bytes that are not valid in their encoding.
bool ipc_files_from_data(const std::string& data, uint8_t format, wxArrayString& files);

// The hand-over of a list of names: the REQUEST's item and the EXECUTE's format and data.
struct IPCFileList
{
    std::string item;
    uint8_t format = IPC_FORMAT_UTF8TEXT;
    std::string data;
};
IPCFileList ipc_file_list(const wxArrayString& files);

// A name as the running instance must be told it: a relative one joined to the
// folder it was given in (an empty name, or an unknown folder, leaves it as it is).
wxString absolute_for_hand_over(const wxString& name, const wxString& folder);

// Keeps only the entries of a handed-over list that are absolute names of existing
// ".xml" files; the others go to refused, when given, in their order.
wxArrayString filter_handed_over_files(const wxArrayString& files, wxArrayString* refused = nullptr);

// The second-instance side: tries to hand the joined list over until the deadline.
//   NO_SERVICE: no running instance could be reached (no socket, a socket of another
//               user, refused, or no answer to the connect);
//   BUSY:       the instance has a modal dialog open;
//   DELIVERED:  the instance took the list and closed the connection after it;
//   TIMED_OUT:  no clear answer until the deadline;
//   FAILED:     "OK" came, but the list was not taken (or it is too long to send).
// Only DELIVERED means the files are in the running instance's hands.
enum class HandOver { NO_SERVICE, BUSY, DELIVERED, TIMED_OUT, FAILED };
struct HandOverTimes
{
    int deadline_ms = 20000;  // keep asking until then
    int retry_ms = 500;       // pause between two rounds
    int reply_ms = 2000;      // longest wait for one answer
    int close_ms = 5000;      // longest wait for the instance to close after the list
};
HandOver hand_over_files(const wxString& service, const wxArrayString& files,
                         const HandOverTimes& times = HandOverTimes());
