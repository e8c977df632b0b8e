#pragma once
// The benchmark's corpus: every file with an icon group among the PE files Wine ships, the
// installer stubs of NSIS and the prefix's executables, copied into one folder. Names that the
// extraction would refuse (".cpl", none at all) get ".exe" appended, so that every side
// extracts from every file.
#include <cstddef>
#include <string>
#include <vector>

namespace tavo {

// Fills the folder (made afresh) and answers how many files it holds.
std::size_t prepareCorpus(const std::string& folder);
void removeCorpus(const std::string& folder);

// The corpus's files, full paths, by name.
std::vector<std::string> corpusFiles(const std::string& folder);

// Reads at most the first 5 MiB of the file into one buffer that every call reuses; answers the
// number of bytes read.
std::size_t readHeadIntoBuffer(const std::string& path);

}  // namespace tavo
