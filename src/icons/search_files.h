#pragma once
// The file access of one icon search. The steps of a search often read one file several times
// (to see whether it begins with "MZ", to load it into the PE reader, to extract a group from
// it); here a read takes the bytes of the last one when they already hold what it asks for: as
// many bytes, or the whole file. Only the last read is remembered, and only for the search:
// nothing is kept between searches.
//
// A read of at most a head is not served out of a longer read: the platform maps only reads
// longer than a head, and a head may outlive the search (as the icon file found), where a
// mapping would keep the user from deleting the file.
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
    bool lastServes(std::string_view path, std::size_t maxBytes) const;

    FileAccess& files_;
    std::string lastPath_;
    std::size_t lastLimit_ = 0;
    SharedBytes last_;
};

}  // namespace tavo
