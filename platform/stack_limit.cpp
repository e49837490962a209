// The stack limit: raised for deep catalogues, restored for launched applications.
#include "platform/stack_limit.h"

#include <sys/resource.h>

namespace {

// Linux keeps at least 128 MiB free below the main thread's stack for it to grow into, whatever
// the limit was at start; 120 MiB stays inside that and holds about 400,000 expanded levels.
constexpr rlim_t DeepStackBytes = rlim_t{120} << 20;

rlimit starting{};
bool raised = false;

} // namespace

void reserveDeepStack() {
    if (getrlimit(RLIMIT_STACK, &starting) != 0) return;
    if (starting.rlim_cur == RLIM_INFINITY || starting.rlim_cur >= DeepStackBytes) return;
    rlimit deeper = starting;
    deeper.rlim_cur = starting.rlim_max == RLIM_INFINITY || starting.rlim_max > DeepStackBytes
                          ? DeepStackBytes
                          : starting.rlim_max;
    raised = setrlimit(RLIMIT_STACK, &deeper) == 0;
}

void restoreStartingStackLimit() {
    if (raised) setrlimit(RLIMIT_STACK, &starting);
}
