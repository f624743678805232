#include "IPC.h"
#include "Uebersetzungsspeicher/Konfigurationsverzeichnis.h"
#include <wx/app.h>
#include <wx/evtloopsrc.h>
#include <wx/filename.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

wxArrayString filter_handed_over_files(const wxArrayString& files, wxArrayString* refused)
{
    wxArrayString out;
    for (const wxString& f : files) {
        const wxFileName fn(f);
        // A relative name would be read in this instance's folder, not in the one
        // the other start was given it in.
        if (f.StartsWith("/") && fn.IsOk() && fn.GetExt() == "xml" && fn.FileExists())
            out.Add(f);
        else if (refused)
            refused->Add(f);
    }
    return out;
}

wxString absolute_for_hand_over(const wxString& name, const wxString& folder)
{
    if (name.empty() || name.StartsWith("/") || folder.empty())
        return name;
    return folder + (folder.EndsWith("/") ? "" : "/") + name;
}

IPCFileList ipc_file_list(const wxArrayString& files)
{
    IPCFileList out;
    out.item = wxJoin(files, '|', '\0').utf8_string();
    bool bar = false;
    for (const wxString& f : files)
        bar = bar || f.Find('|') != wxNOT_FOUND;
    if (!bar) {
        out.format = IPC_FORMAT_UTF8TEXT;
        out.data = out.item + '\0';
        return out;
    }
    out.format = IPC_FORMAT_FILENAME;
    for (const wxString& f : files)
        out.data += f.utf8_string() + '\0';
    return out;
}

// ---------------------------------------------------------------------------
// Wire format

namespace {
void put_u32_IPC(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xff);
}

uint32_t get_u32_IPC(const char* p)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(p[i]);
    return v;
}

// A code byte followed by a length-prefixed block.
std::string code_and_block(IPCCode code, const std::string& bytes)
{
    std::string out(1, char(code));
    put_u32_IPC(out, uint32_t(bytes.size()));
    return out + bytes;
}

// Whether the process at the other end of a local socket runs as this user.
bool peer_is_same_user(int fd)
{
    struct ucred cred;
    socklen_t len = sizeof(cred);
    std::memset(&cred, 0, sizeof(cred));
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == geteuid();
}

// A socket's address, for binding, connecting and the calls on its file. An
// address holds a path of at most 107 bytes; the socket of a home folder of a
// long path (network and CI accounts) is reached through its folder instead,
// opened for the time the address lives: "/proc/self/fd/<n>/<name>" is the same
// file in the same place.
class Socketadresse
{
public:
    explicit Socketadresse(const wxString& path)
    {
        std::memset(&addr, 0, sizeof(addr));
        addr.sun_family = AF_UNIX;
        const wxCharBuffer fn = path.fn_str();
        if (!fn.data())
            return;
        const std::string voll(fn.data());
        if (voll.size() < sizeof(addr.sun_path)) {
            std::strcpy(addr.sun_path, voll.c_str());
            return;
        }
        const size_t schnitt = voll.rfind('/');
        if (schnitt == std::string::npos || schnitt + 1 == voll.size())
            return;
        ordner = ::open(schnitt == 0 ? "/" : voll.substr(0, schnitt).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const std::string kurz = "/proc/self/fd/" + std::to_string(ordner) + voll.substr(schnitt);
        if (ordner >= 0 && kurz.size() < sizeof(addr.sun_path))
            std::strcpy(addr.sun_path, kurz.c_str());
    }
    ~Socketadresse()
    {
        if (ordner >= 0)
            ::close(ordner);
    }
    Socketadresse(const Socketadresse&) = delete;
    Socketadresse& operator=(const Socketadresse&) = delete;

    bool ok() const { return addr.sun_path[0] != '\0'; }
    // The path the address holds; unlink, chmod and lstat take it as well.
    const char* pfad() const { return addr.sun_path; }
    const sockaddr* adresse() const { return reinterpret_cast<const sockaddr*>(&addr); }
    socklen_t laenge() const { return sizeof(addr); }

private:
    sockaddr_un addr;
    int ordner = -1;
};
}

IPCMessageReader::Result IPCMessageReader::next(IPCMessage& out)
{
    if (pos == buffer.size()) {
        buffer.clear();
        pos = 0;
    } else if (pos > 65536) {
        buffer.erase(0, pos);
        pos = 0;
    }
    const size_t avail = buffer.size() - pos;
    const char* p = buffer.data() + pos;
    if (avail == 0)
        return NEED_MORE;
    // Layouts: CONNECT len topic; REQUEST len item format; EXECUTE format len data.
    const uint8_t code = uint8_t(p[0]);
    size_t len_at = 1, tail = 0;
    switch (code) {
    case IPC_DISCONNECT:
        out = IPCMessage();
        out.code = IPC_DISCONNECT;
        pos += 1;
        return MESSAGE;
    case IPC_CONNECT: break;
    case IPC_REQUEST: tail = 1; break;
    case IPC_EXECUTE: len_at = 2; break;
    default: return BAD;
    }
    if (avail < len_at + 4)
        return NEED_MORE;
    const uint32_t len = get_u32_IPC(p + len_at);
    if (len > max_length)
        return BAD;
    const size_t total = len_at + 4 + len + tail;
    if (avail < total)
        return NEED_MORE;
    out = IPCMessage();
    out.code = IPCCode(code);
    out.text.assign(p + len_at + 4, len);
    if (code == IPC_REQUEST)
        out.format = uint8_t(p[total - 1]);
    else if (code == IPC_EXECUTE)
        out.format = uint8_t(p[1]);
    pos += total;
    return MESSAGE;
}

bool ipc_text_from_data(const std::string& data, uint8_t format, wxString& text)
{
    if (format == IPC_FORMAT_TEXT || format == IPC_FORMAT_UTF8TEXT) {
        const size_t n = std::min(data.find('\0'), data.size());
        text = wxString::FromUTF8(data.data(), n);
        return n == 0 || !text.empty();
    }
    if (format == IPC_FORMAT_UTF32TEXT) {
        text.clear();
        for (size_t i = 0; i + 4 <= data.size(); i += 4) {
            uint32_t c = 0;
            std::memcpy(&c, data.data() + i, 4);
            if (c == 0)
                break;
            if (c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
                return false;
            text += wxUniChar(c);
        }
        return true;
    }
    return false;
}

bool ipc_files_from_data(const std::string& data, uint8_t format, wxArrayString& files)
{
    files.clear();
    if (format != IPC_FORMAT_FILENAME) {
        wxString text;
        if (!ipc_text_from_data(data, format, text))
            return false;
        files = split_file_list(text);
        return true;
    }
    if (!data.empty() && data.back() != '\0')
        return false;
    for (size_t at = 0; at < data.size();) {
        const size_t end = data.find('\0', at);
        const wxString name = wxString::FromUTF8(data.data() + at, end - at);
        if (name.empty() && end > at)
            return false;
        files.Add(name);
        at = end + 1;
    }
    return true;
}

// ---------------------------------------------------------------------------
// The server's side of one connection

std::string IPCSession::receive(const char* data, size_t size)
{
    std::string out;
    if (state == CLOSED)
        return out;
    reader.feed(data, size);
    IPCMessage m;
    while (state != CLOSED) {
        const IPCMessageReader::Result r = reader.next(m);
        if (r == IPCMessageReader::NEED_MORE)
            break;
        if (r == IPCMessageReader::BAD) {
            out += char(IPC_FAIL);
            state = CLOSED;
            break;
        }
        progress = true;
        handle(m, out);
    }
    return out;
}

void IPCSession::handle(const IPCMessage& m, std::string& out)
{
    if (state == AWAIT_CONNECT) {
        // Only the hand-over's topic is served.
        const bool ok = m.code == IPC_CONNECT && m.text == IPC_TOPIC;
        out += char(ok ? IPC_CONNECT : IPC_FAIL);
        state = ok ? CONNECTED : CLOSED;
        return;
    }
    switch (m.code) {
    case IPC_REQUEST: {
        // The item is not looked at: the answer says whether the list may come.
        const bool busy = handlers && handlers->busy && handlers->busy();
        const std::string answer = busy ? std::string("busy", 5) : std::string("OK", 3);
        out += code_and_block(IPC_REQUEST_REPLY, answer);
        return;
    }
    case IPC_EXECUTE: {
        wxArrayString files;
        if (!ipc_files_from_data(m.text, m.format, files)) {
            state = CLOSED;
            return;
        }
        if (!handlers)
            return;
        if (!files.empty()) {
            // Only existing project files are taken from another process; the
            // others are reported, so that no file given to a start goes unseen.
            wxArrayString refused;
            const wxArrayString taken = filter_handed_over_files(files, &refused);
            if (!refused.empty() && handlers->refuse)
                handlers->refuse(refused);
            if (handlers->deliver)
                handlers->deliver(taken);
        } else if (handlers->raise) {
            handlers->raise();
        }
        return;
    }
    case IPC_DISCONNECT:
        state = CLOSED;
        return;
    default:
        out += char(IPC_FAIL);
        state = CLOSED;
        return;
    }
}

// ---------------------------------------------------------------------------
// The server

namespace {
using Clock = std::chrono::steady_clock;

wxEventLoopSource* watch_fd(int fd, wxEventLoopSourceHandler* handler)
{
    return wxEventLoopBase::AddSourceForFD(fd, handler, wxEVENT_SOURCE_INPUT | wxEVENT_SOURCE_EXCEPTION);
}
}

class IPCServer::Listener : public wxEventLoopSourceHandler
{
public:
    explicit Listener(IPCServer& server) : server(server) {}
    void OnReadWaiting() override { server.accept_waiting(); }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override {}
    std::unique_ptr<wxEventLoopSource> source;

private:
    IPCServer& server;
};

class IPCServer::Connection : public wxEventLoopSourceHandler
{
public:
    Connection(IPCServer& server, int fd)
        : server(server), fd(fd), session(server.handlers, server.limits.max_message), last(Clock::now())
    {
    }
    ~Connection() override { shut(); }

    void OnReadWaiting() override
    {
        if (fd < 0)
            return;
        char buf[65536];
        const ssize_t n = recv(fd, buf, sizeof(buf), MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (n <= 0) {
            server.close_connection(this);
            return;
        }
        const std::string out = session.receive(buf, size_t(n));
        if (session.take_progress())
            last = Clock::now();
        // Answers are a few bytes; a client that does not take them is dropped.
        const bool sent = out.empty() || send(fd, out.data(), out.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == ssize_t(out.size());
        if (!sent || !session.open())
            server.close_connection(this);
    }
    void OnWriteWaiting() override {}
    void OnExceptionWaiting() override
    {
        if (fd >= 0)
            server.close_connection(this);
    }

    // Stops watching and closes the socket; the object itself may still be on the stack.
    void shut()
    {
        source.reset();
        if (fd >= 0)
            close(fd);
        fd = -1;
        session = IPCSession(nullptr, 0);
    }

    IPCServer& server;
    int fd;
    IPCSession session;
    Clock::time_point last;  // the last complete message, or the accept
    std::unique_ptr<wxEventLoopSource> source;
};

IPCServer::IPCServer(IPCHandlers h, IPCLimits limits)
    : handlers(std::make_shared<const IPCHandlers>(std::move(h))), limits(limits), idle_timer(this)
{
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { sweep_idle(); });
}

IPCServer::~IPCServer()
{
    idle_timer.Stop();
    connections.clear();
    closed.clear();
    if (listener)
        listener->source.reset();
    if (listen_fd >= 0)
        close(listen_fd);
    // Remove the socket file, unless another process has put its own in its place.
    struct stat st;
    if (!path.empty() && lstat(path.fn_str(), &st) == 0 && st.st_dev == socket_dev && st.st_ino == socket_ino)
        unlink(path.fn_str());
}

bool IPCServer::create(const wxString& service)
{
    const Socketadresse addr(service);
    if (listen_fd >= 0 || !addr.ok())
        return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A file left by an instance that ended without cleaning up is replaced.
    if (unlink(addr.pfad()) != 0 && errno != ENOENT) {
        close(fd);
        return false;
    }
    const mode_t old_mask = umask(077);
    const int bound = bind(fd, addr.adresse(), addr.laenge());
    umask(old_mask);
    struct stat st;
    if (bound != 0 || chmod(addr.pfad(), 0600) != 0 || lstat(addr.pfad(), &st) != 0 ||
        listen(fd, limits.backlog) != 0) {
        if (bound == 0)
            unlink(addr.pfad());
        close(fd);
        return false;
    }
    listener = std::make_unique<Listener>(*this);
    listener->source.reset(watch_fd(fd, listener.get()));
    if (!listener->source) {
        unlink(addr.pfad());
        close(fd);
        listener.reset();
        return false;
    }
    listen_fd = fd;
    path = service;
    socket_dev = st.st_dev;
    socket_ino = st.st_ino;
    return true;
}

void IPCServer::accept_waiting()
{
    // A bounded number per turn: a flood must not hold the main loop.
    for (int i = 0; i < 64; ++i) {
        const int fd = accept4(listen_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            break;
        // Another user's process gets nothing read and nothing answered.
        if (!peer_is_same_user(fd)) {
            close(fd);
            continue;
        }
        if (connections.size() >= limits.max_connections && !connections.empty()) {
            auto oldest = std::min_element(connections.begin(), connections.end(),
                                           [](const auto& a, const auto& b) { return a->last < b->last; });
            close_connection(oldest->get());
        }
        auto c = std::make_unique<Connection>(*this, fd);
        c->source.reset(watch_fd(fd, c.get()));
        if (!c->source)
            continue;  // closes fd
        connections.push_back(std::move(c));
    }
    if (!connections.empty() && !idle_timer.IsRunning())
        idle_timer.Start(std::max(10, limits.idle_ms / 4));
}

void IPCServer::close_connection(Connection* c)
{
    auto it = std::find_if(connections.begin(), connections.end(), [c](const auto& p) { return p.get() == c; });
    if (it == connections.end())
        return;
    c->shut();
    // The toolkit may still call the handler once more in this turn: delete it later.
    closed.splice(closed.end(), connections, it);
    if (!reap_queued) {
        reap_queued = true;
        CallAfter(&IPCServer::reap);
    }
    if (connections.empty())
        idle_timer.Stop();
}

void IPCServer::reap()
{
    reap_queued = false;
    closed.clear();
}

void IPCServer::sweep_idle()
{
    const Clock::time_point limit = Clock::now() - std::chrono::milliseconds(limits.idle_ms);
    std::vector<Connection*> idle;
    for (const auto& c : connections)
        if (c->last <= limit)
            idle.push_back(c.get());
    for (Connection* c : idle)
        close_connection(c);
}

// ---------------------------------------------------------------------------
// The client

namespace {
class Socket
{
public:
    Socket() : fd(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
    ~Socket()
    {
        if (fd >= 0)
            close(fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    const int fd;
};

// Waits for the socket to become ready for events; false after ms without.
bool wait_for(int fd, short events, int ms)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const int r = poll(&p, 1, ms);
        if (r < 0 && errno == EINTR)
            continue;
        return r > 0;
    }
}

bool send_all(int fd, const std::string& bytes, int ms)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!wait_for(fd, POLLOUT, ms))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// Reads exactly size bytes, waiting at most ms for each part.
bool read_exact(int fd, char* buf, size_t size, int ms)
{
    size_t done = 0;
    while (done < size) {
        if (!wait_for(fd, POLLIN, ms))
            return false;
        const ssize_t n = recv(fd, buf + done, size - done, 0);
        if (n > 0)
            done += size_t(n);
        else if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            return false;
    }
    return true;
}

// Whether the other side closes the connection (and sends nothing) within ms.
bool closed_by_peer(int fd, int ms)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
        if (left <= 0 || !wait_for(fd, POLLIN, left))
            return false;
        char c;
        const ssize_t n = recv(fd, &c, 1, 0);
        if (n == 0)
            return true;
        if (n > 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            return false;
    }
}

enum class Round { NO_SERVICE, BUSY, DELIVERED, FAILED, UNCLEAR };

// One connection: connect, ask, and hand the list over when the answer is "OK".
Round hand_over_round(const wxString& service, const IPCFileList& list, const HandOverTimes& t)
{
    const Socketadresse addr(service);
    struct stat st;
    // Only a socket of this user is told the list.
    if (!addr.ok() || lstat(addr.pfad(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != geteuid())
        return Round::NO_SERVICE;
    Socket s;
    if (s.fd < 0)
        return Round::NO_SERVICE;
    if (connect(s.fd, addr.adresse(), addr.laenge()) != 0)
        // A full backlog is a passing state: ask again.
        return errno == EAGAIN ? Round::UNCLEAR : Round::NO_SERVICE;
    if (!peer_is_same_user(s.fd))
        return Round::NO_SERVICE;

    char code = 0;
    if (!send_all(s.fd, code_and_block(IPC_CONNECT, IPC_TOPIC), t.reply_ms) ||
        !read_exact(s.fd, &code, 1, t.reply_ms) || uint8_t(code) != IPC_CONNECT)
        return Round::NO_SERVICE;

    const std::string disconnect(1, char(IPC_DISCONNECT));
    std::string answer;
    char head[4];
    if (send_all(s.fd, code_and_block(IPC_REQUEST, list.item) + char(IPC_FORMAT_TEXT), t.reply_ms) &&
        read_exact(s.fd, &code, 1, t.reply_ms) && uint8_t(code) == IPC_REQUEST_REPLY &&
        read_exact(s.fd, head, 4, t.reply_ms)) {
        // The answers are short texts; anything longer is no answer.
        const uint32_t size = get_u32_IPC(head);
        char text[64];
        if (size <= sizeof(text) && read_exact(s.fd, text, size, t.reply_ms))
            answer.assign(text, std::min(size_t(size), std::string(text, size).find('\0')));
    }
    if (answer == "busy") {
        send_all(s.fd, disconnect, t.reply_ms);
        return Round::BUSY;
    }
    if (answer != "OK") {
        send_all(s.fd, disconnect, t.reply_ms);
        return Round::UNCLEAR;
    }
    // The list, then the end of the conversation; the instance has taken the list
    // when it closes the connection after it.
    std::string execute(1, char(IPC_EXECUTE));
    execute += char(list.format);
    put_u32_IPC(execute, uint32_t(list.data.size()));
    execute += list.data;
    execute += disconnect;
    if (!send_all(s.fd, execute, t.reply_ms) || !closed_by_peer(s.fd, t.close_ms))
        return Round::FAILED;
    return Round::DELIVERED;
}
}

HandOver hand_over_files(const wxString& service, const wxArrayString& files, const HandOverTimes& times)
{
    const IPCFileList list = ipc_file_list(files);
    if (list.item.size() > IPC_MAX_MESSAGE || list.data.size() > IPC_MAX_MESSAGE)
        return HandOver::FAILED;
    const auto deadline = Clock::now() + std::chrono::milliseconds(times.deadline_ms);
    for (;;) {
        switch (hand_over_round(service, list, times)) {
        case Round::NO_SERVICE: return HandOver::NO_SERVICE;
        case Round::BUSY: return HandOver::BUSY;
        case Round::DELIVERED: return HandOver::DELIVERED;
        case Round::FAILED: return HandOver::FAILED;
        case Round::UNCLEAR: break;
        }
        if (Clock::now() >= deadline)
            return HandOver::TIMED_OUT;
        std::this_thread::sleep_for(std::chrono::milliseconds(times.retry_ms));
    }
}
