/*
 * Counts failed toolkit assertions and reports each as a GoogleTest failure unless an ExpectAssert
 * is alive. The handler and the guards work together through file-wide counters.
 */
#include "support/wx_asserts.h"
#include <gtest/gtest.h>
#include <wx/debug.h>

namespace hvtest {
namespace {
int g_count = 0;
int g_expecting = 0;
wxString g_last;

void handler(const wxString& file, int line, const wxString& func, const wxString& cond,
             const wxString& msg)
{
    ++g_count;
    g_last = func + ": " + cond + (msg.empty() ? wxString() : " (" + msg + ")");
    if (g_expecting == 0)
        ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assertion in " << func.utf8_str() << ": "
                                              << cond.utf8_str() << " " << msg.utf8_str();
}
}

void install_assert_handler() { wxSetAssertHandler(handler); }
int assertion_count() { return g_count; }

// Guards may nest, as g_expecting is a depth; start_ keeps the count at construction, so seen()
// leaves out earlier assertions.
ExpectAssert::ExpectAssert() : start_(g_count) { ++g_expecting; }
ExpectAssert::~ExpectAssert() { --g_expecting; }
int ExpectAssert::seen() const { return g_count - start_; }
wxString ExpectAssert::last_message() const { return g_last; }
}
