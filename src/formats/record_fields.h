#pragma once
// The fields of the files the program writes for itself: little-endian numbers and texts that
// are a u32 length and that many bytes. Reading is bounded by construction: past the end of
// its bytes a reader fails and stays failed, giving zeros and empty runs.
#include <cstdint>
#include <string>
#include <string_view>

namespace tavo {

class RecordFields {
 public:
  explicit RecordFields(std::string_view bytes) : bytes_(bytes) {}

  bool failed() const { return failed_; }
  bool atEnd() const { return at_ == bytes_.size(); }
  // How many bytes have been read.
  std::size_t position() const { return at_; }

  std::uint32_t u32() { return static_cast<std::uint32_t>(number(4)); }
  std::uint64_t u64() { return number(8); }
  // The next length bytes.
  std::string_view run(std::uint64_t length);
  // A u32 length and its bytes; a length above maxLength fails.
  std::string_view text(std::uint32_t maxLength);

 private:
  std::uint64_t number(int width);

  std::string_view bytes_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

void putU32(std::string& out, std::uint32_t value);
void putU64(std::string& out, std::uint64_t value);
void putText(std::string& out, std::string_view text);

}  // namespace tavo
