/*
 * Checks how a later start hands its project files to the instance already running, from the list
 * of names down to the bytes on the socket. The first tests cover the list itself: splitting,
 * filtering, making names absolute and choosing a data format. The next ones build messages by
 * hand with small helpers and run them through the message reader and then through a session,
 * which answers with bytes and calls its handlers. The last group turns this round: the client
 * talks to a scripted server on a socket in a temporary folder, and both its outcome and the bytes
 * it sent are compared. The same helpers give the expected bytes there, so both ends are held to
 * one wire format.
 */
#include <gtest/gtest.h>
#include "IPC.h"
#include "support/temp_dir.h"
#include "IPC_fake_server.h"
#include <wx/filefn.h>
#include <initializer_list>
#include <sys/stat.h>
#include <sys/wait.h>

namespace IPC_test {

TEST(HandOverList, SplitsAtBars)
{
    struct Case
    {
        const char* joined;
        std::vector<wxString> parts;
    };
    // Empty names survive in front of a bar and between two bars, but a closing bar adds none:
    // "a.xml||b.xml" gives three parts, "a.xml|" only one. An empty text gives no part at all, not
    // one empty name.
    const Case cases[] = {
        {"", {}},
        {"a.xml", {"a.xml"}},
        {"a.xml|b.xml", {"a.xml", "b.xml"}},
        {"a.xml||b.xml", {"a.xml", "", "b.xml"}},
        {"a.xml|", {"a.xml"}},
        {"|a.xml", {"", "a.xml"}},
        {"/x/pro|ject.xml", {"/x/pro", "ject.xml"}},  // a path with "|" is split at it
    };
    for (const Case& c : cases) {
        const wxArrayString got = split_file_list(c.joined);
        EXPECT_EQ(std::vector<wxString>(got.begin(), got.end()), c.parts) << c.joined;
    }
}

namespace {
wxArrayString names(std::initializer_list<wxString> list)
{
    wxArrayString out;
    for (const wxString& s : list)
        out.Add(s);
    return out;
}
// Turns the list into a vector so that one comparison covers number, order and empty names.
std::vector<wxString> vec(const wxArrayString& a)
{
    return std::vector<wxString>(a.begin(), a.end());
}
}

TEST(HandOverList, OnlyExistingProjectFilesAreTaken)
{
    hvtest::TempDir dir;
    const wxString a = dir.write("a.xml", "<x/>");
    // The file exists, so it is refused for its ending alone: the match on ".xml" is
    // case-sensitive.
    const wxString upper = dir.write("b.XML", "<x/>");
    const wxString dat = dir.write("c.dat", "x");
    // Has the right ending and exists, but is a folder; a mere check for existence would let it
    // through.
    wxMkdir(dir.file("folder.xml"));
    // A relative name of a file that exists in this process's folder: it was
    // given in another start's folder, where it may name another file.
    const wxString cwd = wxGetCwd();
    // From here "a.xml" names an existing file, so its refusal below can only come from its being
    // relative. Without the change of folder it would simply be missing.
    ASSERT_TRUE(wxSetWorkingDirectory(dir.path()));
    wxArrayString refused;
    const wxArrayString in =
        names({a, upper, dat, dir.file("missing.xml"), dir.file("folder.xml"), wxString(), "a.xml"});
    const wxArrayString out = filter_handed_over_files(in, &refused);
    // Goes back before the checks on the lists: a failing ASSERT leaves the function at once and
    // would strand the later tests in the temporary folder.
    ASSERT_TRUE(wxSetWorkingDirectory(cwd));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], a);
    // The refused names keep the order of the input, and the empty name is reported like the
    // others.
    EXPECT_EQ(vec(refused), (std::vector<wxString>{upper, dat, dir.file("missing.xml"), dir.file("folder.xml"),
                                                   wxString(), "a.xml"}));
}

TEST(HandOverList, ALaterStartTellsFullNames)
{
    struct Case
    {
        const char* name;
        const char* folder;
        const char* told;
    };
    // Folder and name are joined as text, with a slash added only where the folder lacks one. ".."
    // and "~" stay as typed, an absolute name ignores the folder, and an empty name stays empty
    // instead of turning into the folder.
    const Case cases[] = {
        {"p.xml", "/home/u/B", "/home/u/B/p.xml"},
        {"sub/p.xml", "/home/u/B/", "/home/u/B/sub/p.xml"},
        {"../p.xml", "/home/u/B", "/home/u/B/../p.xml"},  // as the system reads it
        {"~p.xml", "/b", "/b/~p.xml"},
        {"/a/p.xml", "/b", "/a/p.xml"},
        {"p.xml", "", "p.xml"},  // no folder known: the instance refuses it
        {"", "/b", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(absolute_for_hand_over(c.name, c.folder), c.told) << c.name;
}

TEST(HandOverList, TheListIsTextUnlessANameHoldsABar)
{
    struct Case
    {
        std::vector<wxString> files;
        uint8_t format;
        std::string data;
    };
    const std::string ae = "\xc3\xa4";
    // Text joins the names with bars and ends in one zero byte; file names each end in a zero byte
    // of their own, so a bar can be part of a name. "/p/|", "" and "/q" thus take 5 + 1 + 3 = 9
    // bytes. The lengths are spelled out because a string made from a bare literal would stop at
    // its first zero.
    const Case cases[] = {
        {{"/p/a.xml"}, IPC_FORMAT_UTF8TEXT, std::string("/p/a.xml\0", 9)},
        {{"/p/a.xml", wxString::FromUTF8("/p/" + ae + ".xml")},
         IPC_FORMAT_UTF8TEXT,
         "/p/a.xml|/p/" + ae + ".xml" + '\0'},
        {{"/p/a|b.xml", "/p/c.xml"}, IPC_FORMAT_FILENAME, std::string("/p/a|b.xml\0/p/c.xml\0", 20)},
        {{"/p/|", "", "/q"}, IPC_FORMAT_FILENAME, std::string("/p/|\0\0/q\0", 9)},
    };
    for (const Case& c : cases) {
        wxArrayString in;
        for (const wxString& f : c.files)
            in.Add(f);
        const IPCFileList list = ipc_file_list(in);
        EXPECT_EQ(list.format, c.format) << c.data;
        EXPECT_EQ(list.data, c.data);
        // The item is the text list, whatever the form.
        EXPECT_EQ(list.item, wxJoin(in, '|', '\0').utf8_string());
        // Read back as it was sent, every name whole.
        wxArrayString back;
        ASSERT_TRUE(ipc_files_from_data(list.data, list.format, back)) << c.data;
        EXPECT_EQ(vec(back), c.files) << c.data;
    }
}

TEST(HandOverList, BrokenFileNameDataIsRefused)
{
    wxArrayString out;
    EXPECT_FALSE(ipc_files_from_data(std::string("/p/a.xml", 8), IPC_FORMAT_FILENAME, out));  // no end
    // The byte 0xFF never occurs in UTF-8, so this is refused although the name is properly ended.
    EXPECT_FALSE(ipc_files_from_data(std::string("/p/\xff.xml\0", 9), IPC_FORMAT_FILENAME, out));
    EXPECT_FALSE(ipc_files_from_data("/p/a.xml", 2, out));  // a bitmap
    // No bytes at all are a valid list of no names, unlike a name that lacks its closing zero.
    EXPECT_TRUE(ipc_files_from_data("", IPC_FORMAT_FILENAME, out));
    // The same array went through the refused calls above, and nothing of them is left in it.
    EXPECT_TRUE(out.empty());
}

// ---------------------------------------------------------------------------
// The wire format: what a client sends, cut into messages

namespace {
// Lowest byte first, whatever the machine's own byte order: 9 becomes 09 00 00 00.
std::string u32(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
// Code byte, four bytes of length, then the text. The length counts just the bytes of s; a closing
// zero is part of the message only if the caller put it in s.
std::string block(uint8_t code, const std::string& s) { return std::string(1, char(code)) + u32(uint32_t(s.size())) + s; }
std::string connect_msg(const std::string& topic = "IPC_CMD") { return block(IPC_CONNECT, topic); }
// Here the format byte follows the text and is not counted in the length, so a reader that has the
// whole text still has to wait for one more byte.
std::string request_msg(const std::string& item) { return block(IPC_REQUEST, item) + char(IPC_FORMAT_TEXT); }
std::string execute_msg(const std::string& data, uint8_t format = IPC_FORMAT_UTF8TEXT)
{
    // Unlike in a request, the format byte stands before the length, which makes the head six
    // bytes long.
    return std::string{char(IPC_EXECUTE), char(format)} + u32(uint32_t(data.size())) + data;
}
const std::string DISCONNECT(1, char(IPC_DISCONNECT));
// Four bytes for each character and a closing zero unit, so "a" becomes 61 00 00 00 00 00 00 00.
// It works for ASCII only, since each byte is taken as one character.
std::string utf32(const std::string& ascii)
{
    std::string out;
    for (char ch : ascii)
        out += u32(uint8_t(ch));
    return out + u32(0);
}

struct Cut
{
    std::vector<std::string> messages;  // "code:format:text"
    // The answer that ended the last round of reading: NEED_MORE or BAD, as MESSAGE keeps the
    // round going.
    IPCMessageReader::Result last;
};

// Feeds the stream in pieces of `step` bytes, the last one shorter if need be, and notes what the
// reader makes of it. `step` must be at least 1, or the loop never advances.
Cut cut(const std::string& stream, size_t step, size_t limit)
{
    IPCMessageReader reader(limit);
    Cut c;
    IPCMessage m;
    for (size_t at = 0; at < stream.size(); at += step) {
        reader.feed(stream.data() + at, std::min(step, stream.size() - at));
        // One piece can complete several messages, so the reader is emptied before it gets more.
        while ((c.last = reader.next(m)) == IPCMessageReader::MESSAGE)
            c.messages.push_back(std::to_string(m.code) + ":" + std::to_string(m.format) + ":" + m.text);
        if (c.last == IPCMessageReader::BAD)
            break;
    }
    return c;
}
}

TEST(IPCMessageReader, CutsMessagesWhateverTheChunks)
{
    struct Case
    {
        std::string stream;
        // Bounds the text, not the whole message: with a limit of 8 the connect carrying
        // "12345678" passes, though it is 13 bytes long with its head.
        size_t limit;
        std::vector<std::string> messages;
        IPCMessageReader::Result last;
    };
    const size_t L = IPC_MAX_MESSAGE;
    // The expected text of an execute keeps its closing zero: "1:17:" and the 14 data bytes make
    // the 19 given here. The reader only cuts; taking the names out of the data is a later step.
    const Case cases[] = {
        {connect_msg() + request_msg("/a.xml|/b.xml") + execute_msg(std::string("/a.xml|/b.xml", 14)) + DISCONNECT, L,
         {"10:0:IPC_CMD", "2:1:/a.xml|/b.xml", std::string("1:17:/a.xml|/b.xml", 19), "11:0:"},
         IPCMessageReader::NEED_MORE},
        {block(IPC_CONNECT, ""), L, {"10:0:"}, IPCMessageReader::NEED_MORE},
        {connect_msg().substr(0, 7), L, {}, IPCMessageReader::NEED_MORE},     // half a message waits
        {request_msg("x").substr(0, 6), L, {}, IPCMessageReader::NEED_MORE},  // the format byte is missing
        {block(IPC_CONNECT, "12345678"), 8, {"10:0:12345678"}, IPCMessageReader::NEED_MORE},  // at the limit
        {block(IPC_CONNECT, "123456789"), 8, {}, IPCMessageReader::BAD},                      // one above
        {execute_msg("123456789").substr(0, 6), 8, {}, IPCMessageReader::BAD},  // refused from its length alone
        {DISCONNECT + std::string(1, char(IPC_POKE)), L, {"11:0:"}, IPCMessageReader::BAD},  // no hand-over message
        {std::string(1, '\0'), L, {}, IPCMessageReader::BAD},
        {std::string(1, char(IPC_REQUEST_REPLY)), L, {}, IPCMessageReader::BAD},  // a server's message
        {"GET / HTTP/1.0\r\n", L, {}, IPCMessageReader::BAD},
    };
    for (const Case& c : cases) {
        // Steps of 1 and 3 cut through the length fields, the last step hands over everything at
        // once. No stream here is empty, so no step is 0.
        for (size_t step : {size_t(1), size_t(3), c.stream.size()}) {
            const Cut got = cut(c.stream, step, c.limit);
            EXPECT_EQ(got.messages, c.messages) << c.stream << " step " << step;
            EXPECT_EQ(got.last, c.last) << c.stream << " step " << step;
        }
    }
}

TEST(IPCMessageReader, AnAnnouncedHugeStringIsRefusedBeforeAnythingIsKept)
{
    // Five bytes announcing a string of 4 GiB.
    IPCMessageReader reader;
    // The largest length there is: added to the five bytes of the head in 32 bits it would wrap
    // round to 4, and the message would look complete.
    const std::string five = std::string(1, char(IPC_CONNECT)) + u32(0xffffffffu);
    reader.feed(five.data(), five.size());
    IPCMessage m;
    EXPECT_EQ(reader.next(m), IPCMessageReader::BAD);
    EXPECT_EQ(reader.buffered(), 5u);
    // One byte above the limit is refused, the limit itself waits for its bytes.
    for (uint32_t len : {uint32_t(IPC_MAX_MESSAGE), uint32_t(IPC_MAX_MESSAGE + 1)}) {
        // A fresh reader for each length, so that the first head, still waiting for its text, does
        // not run into the second.
        IPCMessageReader r;
        const std::string head = std::string{char(IPC_EXECUTE), char(IPC_FORMAT_UTF8TEXT)} + u32(len);
        r.feed(head.data(), head.size());
        EXPECT_EQ(r.next(m), len > IPC_MAX_MESSAGE ? IPCMessageReader::BAD : IPCMessageReader::NEED_MORE) << len;
    }
}

TEST(IPCSession, AnswersAsTheRunningInstance)
{
    struct Case
    {
        const char* name;
        std::string in;
        bool busy;
        std::string out;
        bool open;
        std::vector<std::string> delivered;  // "raise" for a raise, "refused " and the name for a refused one
    };
    hvtest::TempDir dir;
    const std::string a(dir.write("a.xml", "<x/>").utf8_str());
    // One name that exists and one that does not, so a single hand-over shows both the taken and
    // the refused part.
    const std::string list = a + "|" + a + ".missing";
    const std::string bar(dir.write("a|b.xml", "<x/>").utf8_str());
    // The length is 3 because the reply's text carries its closing zero.
    const std::string OK = std::string(1, char(IPC_REQUEST_REPLY)) + u32(3) + std::string("OK", 3);
    const std::string BUSY = std::string(1, char(IPC_REQUEST_REPLY)) + u32(5) + std::string("busy", 5);
    const std::string ACK(1, char(IPC_CONNECT)), REFUSED(1, char(IPC_FAIL));
    // The refused names come first even where the list starts with a good one: `refuse` is called
    // before `deliver`. A request alone delivers nothing ("waits for more"); it is the execute
    // that brings the files. Messages out of turn or of an unknown code are answered with a
    // refusal, while unreadable data just closes the session without a further byte.
    const Case cases[] = {
        {"hand-over",
         connect_msg() + request_msg(list) + execute_msg(list + '\0') + DISCONNECT,
         false,
         ACK + OK,
         false,
         {"refused " + a + ".missing", a}},
        {"file names",
         connect_msg() + execute_msg(bar + '\0' + a + '\0' + "x.xml" + '\0', IPC_FORMAT_FILENAME),
         false,
         ACK,
         true,
         {"refused x.xml", bar, a}},
        {"relative name", connect_msg() + execute_msg("a.xml|" + a + '\0'), false, ACK, true, {"refused a.xml", a}},
        {"unterminated file names", connect_msg() + execute_msg(a, IPC_FORMAT_FILENAME), false, ACK, false, {}},
        {"busy", connect_msg() + request_msg(list) + DISCONNECT, true, ACK + BUSY, false, {}},
        {"waits for more", connect_msg() + request_msg(list), false, ACK + OK, true, {}},
        {"old text format", connect_msg() + execute_msg(a, IPC_FORMAT_TEXT), false, ACK, true, {a}},
        {"UTF-32 text", connect_msg() + execute_msg(utf32(a), IPC_FORMAT_UTF32TEXT), false, ACK, true, {a}},
        {"empty list raises", connect_msg() + execute_msg(std::string(1, '\0')), false, ACK, true, {"raise"}},
        {"wrong topic", connect_msg("OTHER") + request_msg(list), false, REFUSED, false, {}},
        {"request before connect", request_msg(list), false, REFUSED, false, {}},
        {"second connect", connect_msg() + connect_msg(), false, ACK + REFUSED, false, {}},
        {"unknown code", connect_msg() + "\x63", false, ACK + REFUSED, false, {}},
        {"bitmap data", connect_msg() + execute_msg(a, 2), false, ACK, false, {}},
        {"broken UTF-8", connect_msg() + execute_msg("\xff\xfe"), false, ACK, false, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        auto handlers = std::make_shared<IPCHandlers>();
        // The handlers refer to `c` and `got` of this round, so neither they nor the session may
        // outlive it.
        handlers->busy = [&] { return c.busy; };
        handlers->deliver = [&](const wxArrayString& f) {
            for (const wxString& s : f)
                got.push_back(std::string(s.utf8_str()));
        };
        handlers->raise = [&] { got.push_back("raise"); };
        handlers->refuse = [&](const wxArrayString& f) {
            for (const wxString& s : f)
                got.push_back("refused " + std::string(s.utf8_str()));
        };
        IPCSession session(handlers);
        const std::string out = session.receive(c.in.data(), c.in.size());
        EXPECT_EQ(out, c.out) << c.name;
        EXPECT_EQ(session.open(), c.open) << c.name;
        EXPECT_EQ(got, c.delivered) << c.name;
        // Input that ends in a refusal counts as progress too.
        EXPECT_EQ(session.take_progress(), true) << c.name;
    }
}

// ---------------------------------------------------------------------------
// The later start's side

namespace {
// Short waits: the scripted servers answer at once or never.
HandOverTimes quick()
{
    HandOverTimes t;
    t.deadline_ms = 600;
    t.retry_ms = 50;
    t.reply_ms = 500;
    t.close_ms = 500;
    return t;
}
}

TEST(HandOverClient, SpeaksTheToolkitsWireFormat)
{
    hvtest::TempDir dir;
    const wxString service = dir.file("HvVazarizi_IPC");
    // Must stand before the client is called: with nobody at that name the outcome is NO_SERVICE.
    hvtest::ScriptedServer server(service, hvtest::Script::PROPER);
    const wxArrayString list = names({"/p/a.xml", wxString::FromUTF8("/p/\xc3\xa4.xml")});
    ASSERT_EQ(hand_over_files(service, list, quick()), HandOver::DELIVERED);
    const std::string utf8 = "/p/a.xml|/p/\xc3\xa4.xml";
    // The request names the list without a closing zero, the execute sends it with one.
    EXPECT_EQ(server.received(), connect_msg() + request_msg(utf8) + execute_msg(utf8 + '\0') + DISCONNECT);
}

TEST(HandOverClient, ANameWithABarGoesAsFileNames)
{
    hvtest::TempDir dir;
    const wxString service = dir.file("HvVazarizi_IPC");
    hvtest::ScriptedServer server(service, hvtest::Script::PROPER);
    ASSERT_EQ(hand_over_files(service, names({"/p/a|b.xml", "/p/c.xml"}), quick()), HandOver::DELIVERED);
    // The request still joins the names with bars, from which "/p/a|b.xml" could not be told apart
    // again; only the execute carries the names whole.
    EXPECT_EQ(server.received(), connect_msg() + request_msg("/p/a|b.xml|/p/c.xml") +
                                     execute_msg(std::string("/p/a|b.xml\0/p/c.xml\0", 20), IPC_FORMAT_FILENAME) +
                                     DISCONNECT);
}

TEST(HandOverClient, OnlyAListTheInstanceTookCountsAsDelivered)
{
    using hvtest::Script;
    // The outcome tells how far the talk came: no usable answer to the connect is NO_SERVICE, a
    // useless reply to the request is TIMED_OUT, and trouble after the "OK" is FAILED. An "OK" by
    // itself is therefore not yet a delivery.
    const std::pair<Script, HandOver> cases[] = {
        {Script::SILENT, HandOver::NO_SERVICE},      // no answer to the connect
        {Script::GARBAGE, HandOver::NO_SERVICE},
        {Script::GARBAGE_REPLY, HandOver::TIMED_OUT},
        {Script::OK_THEN_CLOSE, HandOver::FAILED},
        {Script::OK_THEN_FAIL, HandOver::FAILED},
        {Script::OK_NEVER_CLOSE, HandOver::FAILED},
        {Script::BUSY, HandOver::BUSY},
        {Script::PROPER, HandOver::DELIVERED},
    };
    for (const auto& c : cases) {
        // A folder of its own for each case, so no socket of the case before can answer.
        hvtest::TempDir dir;
        const wxString service = dir.file("HvVazarizi_IPC");
        hvtest::ScriptedServer server(service, c.first);
        EXPECT_EQ(hand_over_files(service, names({"/p/a.xml"}), quick()), c.second) << int(c.first);
    }
    // Nothing listens in this folder, not even a socket file is there.
    hvtest::TempDir dir;
    EXPECT_EQ(hand_over_files(dir.file("HvVazarizi_IPC"), names({"/p/a.xml"}), quick()), HandOver::NO_SERVICE);
}

TEST(HandOverClient, TellsTheListOnlyToASocketOfThisUser)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to make files and sockets of another user";
    const uid_t other = 65534;
    enum How { OWN, FILE_OF_OTHER, LISTENER_OF_OTHER, PLAIN_FILE };
    // The owner of the socket file and the user who listens on it are varied one at a time; either
    // one being foreign is enough for the client to stay away.
    const std::pair<How, HandOver> cases[] = {
        {OWN, HandOver::DELIVERED},
        {FILE_OF_OTHER, HandOver::NO_SERVICE},
        {LISTENER_OF_OTHER, HandOver::NO_SERVICE},
        {PLAIN_FILE, HandOver::NO_SERVICE},
    };
    for (const auto& c : cases) {
        hvtest::TempDir dir;
        const wxString service = dir.file("HvVazarizi_IPC");
        if (c.first == PLAIN_FILE) {
            dir.write("HvVazarizi_IPC", "");
            EXPECT_EQ(hand_over_files(service, names({"/p/a.xml"}), quick()), c.second);
            continue;
        }
        hvtest::ScriptedServer server(service, hvtest::Script::PROPER);
        if (c.first == FILE_OF_OTHER) {
            // Changes the owner of the file only; the listening process is still the test's own.
            ASSERT_EQ(chown(service.fn_str(), other, other), 0);
        }
        if (c.first == LISTENER_OF_OTHER) {
            // Listening again from a process of another user makes that user the peer.
            const pid_t pid = fork();
            // The child gives up root before it listens, and reports 0 only if both calls worked.
            // It leaves with _exit so that it neither runs the parent's exit handlers nor writes
            // out its buffered output a second time.
            if (pid == 0)
                _exit(setresuid(other, other, other) == 0 && listen(server.listen_fd(), 16) == 0 ? 0 : 1);
            int st = 0;
            // The client may connect only after the child is done, or it could still meet the old
            // peer.
            ASSERT_EQ(waitpid(pid, &st, 0), pid);
            ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
        }
        EXPECT_EQ(hand_over_files(service, names({"/p/a.xml"}), quick()), c.second) << int(c.first);
        if (c.first != OWN) {
            // Not even the connect message may have gone out: the client has to decide before it
            // sends its first byte.
            EXPECT_EQ(server.received(), "") << int(c.first);
        }
    }
}

}  // namespace IPC_test
