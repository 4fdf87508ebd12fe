#pragma once

namespace Bench {

/// A child run: the app as it starts itself, in its own frame loop, from launchNanoseconds (on the monotonic
/// clock) to its first picture; then minimised for a while, to see that it sleeps; then closed.
int RunLaunch(long long launchNanoseconds);

}  // namespace Bench
