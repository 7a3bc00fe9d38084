// Writes small zip archives with stored (uncompressed) entries, optionally
// with the traditional PKWARE password encryption, fully deterministic: fixed
// entry dates and encryption headers derived from the content instead of
// random bytes. Every archive is read back with libzip before it is trusted.
// Single-threaded tool code.
#pragma once

#include <string>
#include <vector>

namespace assetc {

struct ZipEntry {
    std::string name;  // a name ending in "/" is a folder
    std::string data;
};

// The archive bytes; an empty password writes plain entries.
std::string buildZip(const std::vector<ZipEntry>& entries, const std::string& password);

// Opens the archive with libzip (with the password when not empty) and checks
// that it holds exactly these entries; throws naming `what` otherwise.
void verifyZip(const std::string& archive, const std::vector<ZipEntry>& entries, const std::string& password,
               const std::string& what);

}  // namespace assetc
