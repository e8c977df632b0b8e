#pragma once
// Damaged copies of shortcut files, made the same way from the same start value on every run:
// the fields a reader trusts (sizes, offsets, counts, flags) set to values that lie at or past
// the edges of their blocks, bytes flipped, runs cut out or repeated, files cut short.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tavo::testing {

class ShortcutMutations {
 public:
  ShortcutMutations(std::vector<std::string> originals, std::uint64_t start);
  // The next damaged copy of one of the originals (1 to 4 changes).
  std::string next();

 private:
  void change(std::string& bytes);

  std::vector<std::string> originals_;
  std::mt19937_64 state_;
};

}  // namespace tavo::testing
