#pragma once

#include <map>
#include <string>
#include <vector>

namespace Bench {

/// Figures a child run reports, by name.
using Figures = std::map<std::string, double>;

/// Runs this program again with the given arguments and waits for it; its own output goes into logPath. Returns
/// the figures it reported, or sets error when it failed.
Figures RunChild(const std::vector<std::string>& arguments, const std::string& logPath, std::string& error);

/// In a child run: hands one figure back to the parent.
void Report(const std::string& name, double value);

/// Nanoseconds on the monotonic clock, which every process of the machine shares.
long long MonotonicNanoseconds();

}  // namespace Bench
