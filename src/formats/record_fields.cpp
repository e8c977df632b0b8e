#include "formats/record_fields.h"

namespace tavo {

std::string_view RecordFields::run(std::uint64_t length) {
  if (failed_ || length > bytes_.size() - at_) {
    failed_ = true;
    return {};
  }
  std::string_view out = bytes_.substr(at_, length);
  at_ += length;
  return out;
}

std::string_view RecordFields::text(std::uint32_t maxLength) {
  const std::uint32_t length = u32();
  if (length > maxLength) failed_ = true;
  return run(length);
}

std::uint64_t RecordFields::number(int width) {
  const std::string_view bytes = run(width);
  std::uint64_t value = 0;
  for (int k = static_cast<int>(bytes.size()) - 1; k >= 0; --k) {
    value = (value << 8) | static_cast<unsigned char>(bytes[k]);
  }
  return value;
}

void putU32(std::string& out, std::uint32_t value) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>(value >> (8 * k)));
}

void putU64(std::string& out, std::uint64_t value) {
  for (int k = 0; k < 8; ++k) out.push_back(static_cast<char>(value >> (8 * k)));
}

void putText(std::string& out, std::string_view text) {
  putU32(out, static_cast<std::uint32_t>(text.size()));
  out.append(text);
}

}  // namespace tavo
