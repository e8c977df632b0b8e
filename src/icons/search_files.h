#pragma once
// The file access of one icon search. The steps of a search often read one file twice (its head
// to see whether it begins with "MZ", then the whole of it to extract a group); here the second
// read takes the bytes of the first when they already hold what it asks for, as they do for
// every file shorter than the head. Only the last read is remembered, and only for the search:
// nothing is kept between searches.
//
// Heads are asked for as heads, not as whole files: the platform maps only reads longer than a
// head, and a head may outlive the search (as the icon file found), where a mapping would keep
// the user from deleting the file.
#include <string>

#include "platform/file_access.h"

namespace tavo {

class SearchFiles : public FileAccess {
public:
    explicit SearchFiles(FileAccess& files) : files_(files) {}

    bool isDirectory(std::string_view path) override { return files_.isDirectory(path); }
    bool exists(std::string_view path) override { return files_.exists(path); }
    SharedBytes readHead(std::string_view path, std::size_t maxBytes) override;
    bool writeFile(std::string_view path, ByteView bytes) override {
        return files_.writeFile(path, bytes);
    }

private:
    FileAccess& files_;
    std::string lastPath_;
    std::size_t lastLimit_ = 0;
    SharedBytes last_;
};

}  // namespace tavo
