#pragma once
// Places the Win32 tests make for themselves and remove afterwards: a folder under the system's
// temporary folder, and classes in HKEY_CLASSES_ROOT. (Wine keeps that root apart from
// HKEY_CURRENT_USER\Software\Classes instead of merging the two as Windows does, so the classes
// are written through the root itself.)
#include <windows.h>

#include <string>
#include <vector>

#include "icons/byte_reader.h"

namespace tavo::test {

void writeFileBytes(const std::string& path, ByteView bytes);
void writeFileText(const std::string& path, std::string_view bytes);

class TestFolder {
 public:
  explicit TestFolder(const std::string& name);
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // The folder's path, without a trailing backslash.
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "\\" + name; }
  void makeFolder(const std::string& name) const;

 private:
  std::string path_;
};

class TestClasses {
 public:
  TestClasses() = default;
  ~TestClasses();
  TestClasses(const TestClasses&) = delete;
  TestClasses& operator=(const TestClasses&) = delete;

  // Sets the default value of a key; its top key is removed at the end. False, and nothing
  // written, when the top key existed before the test: the system's own classes stay as they are.
  bool set(const std::string& keyPath, const std::string& value, DWORD type = REG_SZ);

 private:
  std::vector<std::wstring> created_;
};

}  // namespace tavo::test
