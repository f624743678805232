#pragma once
// Every test leaves the process as it found it. A test that switches on the
// run without a window, replaces the handler of the function data's messages,
// the toolkit's log or locale, the data directory, the working directory or an
// environment variable and does not switch it back would change what every
// later test in the same process sees. The watch installed here compares that
// state before and after each test: what a test left changed fails that test,
// named, and is put back, so the tests after it run as they would alone.
// The numbered message boxes' replacement cannot be read back; it is taken
// away after every test, and so are the objects a test copied.

namespace hvtest {
// Call once in main(), after InitGoogleTest and the toolkit's start.
void watch_process_state();
}
