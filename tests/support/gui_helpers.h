#pragma once
// Helpers for window tests: run pending events and idle work (which also deletes
// windows closed with Destroy()).
namespace hvtest {
void pump_events(int rounds = 3);
}
