// Where the desktop game keeps things: the resource folder it reads, the
// writable directory (settings store, work images, photos, analytics
// lines) and the gallery folder that photos are copied into. Taken from the
// command line, else from the XDG folders of the user. Any thread.
#pragma once

#include <string>
#include <vector>

#include "desktop/host_options.h"

namespace lk::desktop {

struct DesktopPaths {
    std::string resources;
    std::string writable;
    std::string gallery;
};

// The resource folder is --resources when given, else the first of
// `resourceCandidates(programFolder)` that holds the settings file.
DesktopPaths resolveDesktopPaths(const HostOptions& options, const std::string& programFolder);
// Where resources lie from the program's folder: installed
// (bin/../share/lukira/resources), then the build tree (desktop/../resources).
std::vector<std::string> resourceCandidates(const std::string& programFolder);

// Creates the folders named on the command line that a run writes into
// (--shots, --gallery and the folder of --sound-log); false with `error`
// naming the option when one cannot be made. The data folder is not among
// them: a game that cannot write it still plays.
bool createOutputFolders(const HostOptions& options, std::string& error);
// True when a file can be created in `folder` (a probe is made and removed).
bool canWriteFolder(const std::string& folder);

}  // namespace lk::desktop
