// How the skeleton runtime reads its files. By default a path is opened as
// it stands; the application points the reader at its file service (search
// paths) at start-up. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace lk::skeleton {

// Returns false when the file cannot be read.
using FileReader = std::function<bool(const std::string& path, std::string& contents)>;

// Replaces the reader (nullptr restores the plain one). Returns the previous one.
FileReader setFileReader(FileReader reader);
// Reads a whole file through the current reader; logs when it cannot.
bool readSkeletonFile(const std::string& path, std::string& contents);
// The folder part of a path including its last '/', or "" when it has none.
std::string folderOf(const std::string& path);

}  // namespace lk::skeleton
