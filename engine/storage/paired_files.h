// Files written as one: a later reader finds either all of them from one
// write or all of them as they were before it, never some of each, even
// when the process is killed or the power fails in the middle.
//
// A write puts every file under its staging name ("<path>.new", each whole
// and synced), then writes the marker (the commit: from here on the new set
// stands), renames the staged files over their paths and removes the
// marker. `settleFiles` finishes a write cut off after its marker and
// throws away one cut off before it; readers call it before they read the
// set. Paths are absolute. One thread per set at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lk::storage {

struct FileBytes {
    std::string path;
    std::vector<uint8_t> bytes;
};

// False, with a log line, when a file has no bytes or anything fails; the
// set stays as it was when the failure came before the marker.
bool writeFilesTogether(const std::string& marker, const std::vector<FileBytes>& files);

// Makes the set at `paths` whole again after a write that was cut off.
// True when something was finished or thrown away (one log line says which).
bool settleFiles(const std::string& marker, const std::vector<std::string>& paths);

// The staging name of `path` during a write.
std::string stagedName(const std::string& path);

}  // namespace lk::storage
