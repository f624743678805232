#pragma once
// A stand-in for a running instance that misbehaves on purpose: a local socket
// served from a thread of the test, following one script, recording what it got.
#include "IPC.h"
#include <gtest/gtest.h>
#include <atomic>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace hvtest {

enum class Script
{
    SILENT,          // accepts and never answers
    GARBAGE,         // answers the connect with bytes of another protocol, then closes
    GARBAGE_REPLY,   // accepts the topic, answers the request with an absurd length
    OK_THEN_CLOSE,   // says "OK" and closes before the list comes
    OK_THEN_FAIL,    // says "OK" and answers the list with a failure
    OK_NEVER_CLOSE,  // says "OK", reads the list and keeps the connection open
    BUSY,            // says "busy"
    PROPER,          // says "OK", takes the list, closes after the disconnect
};

class ScriptedServer
{
public:
    ScriptedServer(const wxString& path, Script script) : script(script)
    {
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, path.fn_str(), sizeof(addr.sun_path) - 1);
        unlink(addr.sun_path);
        EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
        EXPECT_EQ(listen(fd, 16), 0);
        worker = std::thread([this] { serve(); });
    }
    ~ScriptedServer()
    {
        stop = true;
        worker.join();
        close(fd);
    }
    int listen_fd() const { return fd; }
    std::string received()
    {
        std::lock_guard<std::mutex> g(m);
        return bytes;
    }

private:
    // Waits for readable data while the test runs; false when stopping.
    bool readable(int s)
    {
        while (!stop) {
            pollfd p{s, POLLIN, 0};
            if (poll(&p, 1, 20) > 0)
                return true;
        }
        return false;
    }
    // Reads the next complete message; false when the peer closed or the test ends.
    bool next(int s, IPCMessageReader& reader, IPCMessage& msg)
    {
        for (;;) {
            const IPCMessageReader::Result r = reader.next(msg);
            if (r == IPCMessageReader::MESSAGE)
                return true;
            if (r == IPCMessageReader::BAD || !readable(s))
                return false;
            char buf[4096];
            const ssize_t n = recv(s, buf, sizeof(buf), 0);
            if (n <= 0)
                return false;
            {
                std::lock_guard<std::mutex> g(m);
                bytes.append(buf, size_t(n));
            }
            reader.feed(buf, size_t(n));
        }
    }
    static void put(int s, const std::string& b) { (void)send(s, b.data(), b.size(), MSG_NOSIGNAL); }
    static std::string reply(const char* text, size_t size)
    {
        std::string r(1, char(IPC_REQUEST_REPLY));
        r += char(size);
        r += std::string(3, '\0');
        return r + std::string(text, size);
    }
    void serve()
    {
        while (readable(fd)) {
            const int s = accept(fd, nullptr, nullptr);
            if (s < 0)
                continue;
            converse(s);
            close(s);
        }
    }
    void converse(int s)
    {
        IPCMessageReader reader;
        IPCMessage msg;
        if (!next(s, reader, msg))
            return;
        switch (script) {
        case Script::SILENT:
            while (next(s, reader, msg)) {}
            return;
        case Script::GARBAGE:
            put(s, "HTTP/1.0 400 Bad Request\r\n\r\n");
            return;
        default:
            break;
        }
        put(s, std::string(1, char(IPC_CONNECT)));
        if (!next(s, reader, msg))
            return;
        switch (script) {
        case Script::GARBAGE_REPLY: put(s, std::string("\x08\xff\xff\xff\xff", 5)); return;
        case Script::BUSY: put(s, reply("busy", 5)); break;
        default: put(s, reply("OK", 3)); break;
        }
        if (script == Script::OK_THEN_CLOSE)
            return;
        if (!next(s, reader, msg))
            return;
        if (script == Script::OK_THEN_FAIL)
            put(s, std::string(1, char(IPC_FAIL)));
        if (script == Script::OK_THEN_FAIL || script == Script::OK_NEVER_CLOSE) {
            while (next(s, reader, msg)) {}
            return;
        }
        while (msg.code != IPC_DISCONNECT && next(s, reader, msg)) {}
    }

    Script script;
    int fd = -1;
    std::atomic<bool> stop{false};
    std::thread worker;
    std::mutex m;
    std::string bytes;
};

}
