#include "platform/Threads.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace platform {

void giveWayOnWake() {
#if defined(__linux__)
  // A batch thread is never preempted for nor preempts on wake-up; its weight is unchanged.
  // The policy is the calling thread's (pid 0), and any thread may take it.
  sched_param p{};
  (void)::sched_setscheduler(0, SCHED_BATCH, &p);
#endif
}

}  // namespace platform
