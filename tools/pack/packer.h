#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Pack {

/// What one pack did, for the command's report and for tests.
struct PackReport {
    int sources = 0;                   // source files read
    int baked = 0;                     // art, animations and sounds made afresh rather than taken from the cache
    int characters = 0;                // characters of those animations drawn afresh (one for a single piece of art)
    std::vector<std::string> written;  // output files whose bytes changed
    std::vector<std::pair<std::string, double>> stages;  // each step of the pack and its seconds, in order
};

/// Turns an assets folder into the built-in resources bundle and each content's two bundles in `outputDir`,
/// redoing only sources whose content changed. The slow steps' results are kept in `cacheDir`, by default
/// `outputDir/.pack-cache`; builds of one tree may share it, as its entries are named by their sources' hashes.
/// Throws PackError at the first fault in the sources.
PackReport PackAssets(const std::string& assetsDir, const std::string& outputDir, const std::string& cacheDir = "");

}  // namespace Pack
