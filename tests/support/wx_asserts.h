#pragma once
#include <wx/string.h>

namespace hvtest {
// Routes the toolkit's assertions into GoogleTest failures.
void install_assert_handler();
// Counts the assertions seen so far (for tests that expect one).
int assertion_count();
// While an ExpectAssert lives, assertions are counted but do not fail the test.
class ExpectAssert
{
public:
    ExpectAssert();
    ~ExpectAssert();
    int seen() const;
    wxString last_message() const;
private:
    int start_;
};
}
