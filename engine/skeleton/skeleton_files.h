// How the skeleton runtime reads its files: through the engine's file
// service, so relative paths resolve through its search paths. Main thread only.
#pragma once

#include <string>

namespace lk::skeleton {

// Reads a whole file; false and the "HILANG <path>" log line when it is missing.
bool readSkeletonFile(const std::string& path, std::string& contents);
// The folder part of a path including its last '/', or "" when it has none.
std::string folderOf(const std::string& path);

}  // namespace lk::skeleton
