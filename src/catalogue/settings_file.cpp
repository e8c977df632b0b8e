#include "catalogue/settings_file.h"

#include <vector>

#include "text/gb18030.h"

namespace tavo {
namespace {

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// "[name]" -> name; anything else -> nullopt-like empty with ok false.
bool sectionHeader(std::string_view line, std::string_view& name) {
  line = trimmed(line);
  if (line.size() < 2 || line.front() != '[') return false;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  name = trimmed(line.substr(1, close - 1));
  return true;
}

bool keyLine(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = trimmed(line.substr(0, eq));
  value = trimmed(line.substr(eq + 1));
  return !key.empty() && key.front() != ';';
}

std::string decodedIni(std::string_view bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    std::u16string wide;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                           static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return utf16ToGb(wide);
  }
  return std::string(bytes);
}

}  // namespace

std::string iniValue(std::string_view iniBytes, std::string_view section, std::string_view key) {
  const std::string text = decodedIni(iniBytes);
  bool inSection = false;
  for (std::string_view line : linesOf(text)) {
    std::string_view name, k, v;
    if (sectionHeader(line, name)) {
      inSection = sameNameIgnoringCase(name, section);
    } else if (inSection && keyLine(line, k, v) && sameNameIgnoringCase(k, key)) {
      if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
      return std::string(v);
    }
  }
  return {};
}

std::string withIniValue(std::string_view iniBytes, std::string_view section, std::string_view key,
                         std::string_view value) {
  const std::string text = decodedIni(iniBytes);
  const std::string newLine = std::string(key) + "=" + std::string(value);
  std::vector<std::string> out;
  bool inSection = false, sectionSeen = false, written = false;
  for (std::string_view line : linesOf(text)) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view name, k, v;
    if (sectionHeader(line, name)) {
      if (inSection && !written) {
        // Keep blank lines that close the section after the new key.
        std::size_t at = out.size();
        while (at > 0 && trimmed(out[at - 1]).empty()) --at;
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), newLine);
        written = true;
      }
      inSection = sameNameIgnoringCase(name, section);
      sectionSeen = sectionSeen || inSection;
    } else if (inSection && !written && keyLine(line, k, v) && sameNameIgnoringCase(k, key)) {
      out.push_back(newLine);
      written = true;
      continue;
    }
    out.emplace_back(line);
  }
  if (!written) {
    if (!sectionSeen) out.push_back("[" + std::string(section) + "]");
    out.push_back(newLine);
  }
  std::string result;
  for (const std::string& line : out) result += line + "\r\n";
  return result;
}

}  // namespace tavo
