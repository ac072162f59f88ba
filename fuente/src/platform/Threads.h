#pragma once
// Scheduling hints for the threads the engine starts.

namespace platform {

// The calling thread, when woken, waits for its turn instead of taking the core from the
// thread it was waiting for. For a thread that follows a longer chain on another thread (an
// hourly pass reading the hot-water year as it comes): on two cores a woken pass would
// otherwise stall that chain. Its share of the machine stays that of any thread. Linux only;
// elsewhere nothing changes.
void giveWayOnWake();

}  // namespace platform
