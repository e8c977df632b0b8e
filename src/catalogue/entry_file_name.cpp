#include "catalogue/entry_file_name.h"

#include <algorithm>
#include <array>

#include "text/gb18030.h"
#include "text/gbk_scan.h"

namespace tavo {
namespace {

constexpr std::u16string_view ForbiddenUnits = u"\\/:*?\"<>|";
constexpr std::string_view ShortcutExtension = ".lnk";

bool forbidden(char16_t unit) { return unit < 0x20 || ForbiddenUnits.find(unit) != npos; }

char16_t upper(char16_t unit) { return unit >= u'a' && unit <= u'z' ? unit - 32 : unit; }

// COM and LPT take a digit 1-9 or one of the superscript digits the system counts as digits.
bool portDigit(char16_t unit) {
  return (unit >= u'1' && unit <= u'9') || unit == u'\u00B9' || unit == u'\u00B2' ||
         unit == u'\u00B3';
}

// The system reads a device name in the part before the first dot, blanks before the dot left
// out, so "nul.txt" and "Con .lnk" name devices too.
bool deviceName(std::u16string_view name) {
  std::u16string base(name.substr(0, name.find(u'.')));
  while (!base.empty() && base.back() == u' ') base.pop_back();
  for (char16_t& unit : base) unit = upper(unit);
  constexpr std::array<std::u16string_view, 6> Plain = {u"CON", u"PRN", u"AUX",
                                                       u"NUL", u"CONIN$", u"CONOUT$"};
  for (std::u16string_view device : Plain) {
    if (base == device) return true;
  }
  return base.size() == 4 && (base.starts_with(u"COM") || base.starts_with(u"LPT")) &&
         portDigit(base[3]);
}

}  // namespace

NameFault entryNameFault(std::string_view name, std::string_view folder) {
  const std::u16string wide = gbToUtf16(name);
  if (wide.empty()) return NameFault::Empty;
  for (char16_t unit : wide) {
    if (forbidden(unit)) return NameFault::BadCharacter;
  }
  if (deviceName(wide)) return NameFault::DeviceName;
  if (wide.back() == u'.' || wide.back() == u' ') return NameFault::TrailingDotOrSpace;
  const std::size_t fileUnits = wide.size() + ShortcutExtension.size();
  if (fileUnits > MaxFileNameUnits ||
      gbToUtf16(folder).size() + fileUnits > MaxShortcutPathUnits) {
    return NameFault::TooLong;
  }
  return NameFault::None;
}

std::string nameFaultText(NameFault fault, std::string_view name, std::string_view folder) {
  switch (fault) {
    case NameFault::None:
      return {};
    case NameFault::Empty:
      return "程序名称不能为空";
    case NameFault::BadCharacter:
      return "程序名称不能包含下列字符：\\ / : * ? \" < > | 以及控制字符";
    case NameFault::DeviceName:
      return "程序名称不能是系统保留的设备名：" + std::string(name);
    case NameFault::TrailingDotOrSpace:
      return "程序名称不能以点或空格结尾：" + std::string(name);
    case NameFault::TooLong:
      return "程序名称太长，快捷方式的路径超出系统允许的 259 个字符：" + std::string(folder) +
             std::string(name) + std::string(ShortcutExtension);
  }
  return {};
}

// Works on whole GBK units, so the second byte of a double-byte character (which may be 0x5C
// or 0x7C) is never taken for a separator.
std::string mendedEntryName(std::string_view name) {
  std::string mended;
  std::size_t kept = 0;  // the length up to the last unit that is not a dot or a blank
  for (std::size_t pos = 0; pos < name.size(); pos += unitLength(name, pos)) {
    const std::size_t length = unitLength(name, pos);
    const char byte = name[pos];
    if (length == 1 && forbidden(static_cast<unsigned char>(byte))) {
      mended += '_';
    } else {
      mended.append(name.substr(pos, length));
    }
    if (length != 1 || (byte != '.' && byte != ' ')) kept = mended.size();
  }
  mended.resize(kept);
  if (entryNameFault(mended, {}) == NameFault::DeviceName) {
    mended.insert(std::min(mended.find('.'), mended.size()), "_");  // "con.tar" -> "con_.tar"
  }
  return mended;
}

}  // namespace tavo
