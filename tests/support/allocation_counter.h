#pragma once

namespace Testing {

/// Counts the heap allocations that the whole process makes between `StartCountingAllocations()` and
/// `StopCountingAllocations()`, which returns the count. The counting is done by a replacement of the global operator
/// new that only the test binaries that count allocations link (see tests/CMakeLists.txt).
void StartCountingAllocations();
int StopCountingAllocations();

}  // namespace Testing
