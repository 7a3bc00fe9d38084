// Copies photos into the user's gallery folder without ever replacing a
// file there: the destination is created exclusively, and when the name is
// taken the next free one is used ("Lukira astronaut 2026-12-24 19.17.05
// (2).png"). Where the file system allows it the photo is written into an
// unnamed file and only linked under its name once whole, so a kill never
// leaves a half photo or a temporary file in the folder; elsewhere the
// exclusive file is written in place and removed when the write fails.
// Any thread; two copies (or two games) may write into one folder at once.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace lk::desktop {

// "Lukira astronaut 2026-12-24 19.17.05" in local time; without a subject,
// "Lukira 2026-12-24 19.17.05". Folder separators in the subject become spaces.
std::string galleryBaseName(const std::string& subject, std::time_t when);

// Writes `bytes` as `baseName`.png in `folder` (made when missing), or as
// `baseName` (2).png, (3).png, ... the first name that is free. Returns the
// file name used; empty (and a log line) when nothing could be written.
// `inPlaceOnly` skips the unnamed file, as on a file system without one
// (for tests).
std::string copyIntoGallery(const std::string& folder, const std::string& baseName,
                            const std::vector<uint8_t>& bytes, bool inPlaceOnly = false);

}  // namespace lk::desktop
