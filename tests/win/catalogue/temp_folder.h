#pragma once
// A fresh folder under the temporary folder for one test, removed with everything in it.
#include <string>
#include <string_view>

namespace tavo::test {

class TempFolder {
 public:
  explicit TempFolder(std::string_view name);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path, ending in a backslash.
  const std::string& path() const { return path_; }
  // Creates a file of these bytes (and the folders it lies in); its full path.
  std::string file(std::string_view relative, std::string_view bytes = "x");
  std::string folder(std::string_view relative);

 private:
  std::string path_;
};

// The whole file, or empty.
std::string fileBytes(const std::string& path);

}  // namespace tavo::test
