#include "engine/skeleton/skeleton_files.h"

#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace lk::skeleton {
namespace {

bool readPlainFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = buffer.str();
    return static_cast<bool>(in) || in.eof();
}

FileReader& currentReader() {
    static FileReader reader = readPlainFile;
    return reader;
}

}  // namespace

FileReader setFileReader(FileReader reader) {
    FileReader previous = currentReader();
    currentReader() = reader ? std::move(reader) : FileReader(readPlainFile);
    return previous;
}

bool readSkeletonFile(const std::string& path, std::string& contents) {
    if (currentReader()(path, contents)) return true;
    LK_LOGE("skeleton", "HILANG %s", path.c_str());
    return false;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace lk::skeleton
