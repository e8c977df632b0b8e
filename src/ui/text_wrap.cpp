#include "ui/text_wrap.h"

namespace tavo {
namespace {

bool highSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// CJK text needs no blank between words: a line may break before or after any of it.
bool cjk(char16_t unit) {
  return (unit >= 0x2E80 && unit < 0xD800) || (unit >= 0xF900 && unit <= 0xFFEF);
}

// Whether a line may end before position pos (0 < pos < size): after a blank, a path
// separator or a CJK character, or before a blank or a CJK character.
bool breakBefore(std::u16string_view text, std::size_t pos) {
  const char16_t before = text[pos - 1];
  const char16_t after = text[pos];
  return before == u' ' || before == u'\\' || cjk(before) || after == u' ' || cjk(after);
}

std::size_t unitsAt(std::u16string_view text, std::size_t pos) {
  return highSurrogate(text[pos]) && pos + 1 < text.size() ? 2 : 1;
}

// Appends the paragraph (no line feeds in it) broken into lines.
void wrapParagraph(std::u16string_view paragraph, int maxWidth, const LineWidth& width,
                   std::u16string& out) {
  std::size_t start = 0;
  while (start < paragraph.size()) {
    std::size_t end = start;
    std::size_t lastBreak = 0;
    while (end < paragraph.size()) {
      const std::size_t next = end + unitsAt(paragraph, end);
      if (end > start && width(paragraph.substr(start, next - start)) > maxWidth) break;
      end = next;
      if (end < paragraph.size() && breakBefore(paragraph, end)) lastBreak = end;
    }
    if (end < paragraph.size() && lastBreak > start) end = lastBreak;
    std::u16string_view line = paragraph.substr(start, end - start);
    while (line.size() > 1 && line.back() == u' ') line.remove_suffix(1);
    out += line;
    start = end;
    while (start < paragraph.size() && paragraph[start] == u' ') ++start;
    if (start < paragraph.size()) out += u'\n';
  }
}

}  // namespace

std::u16string wrapText(std::u16string_view text, int maxWidth, const LineWidth& width) {
  std::u16string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t feed = text.find(u'\n', start);
    std::u16string_view paragraph = text.substr(start, feed == text.npos ? text.npos : feed - start);
    if (!paragraph.empty() && paragraph.back() == u'\r') paragraph.remove_suffix(1);
    wrapParagraph(paragraph, maxWidth, width, out);
    if (feed == text.npos) return out;
    out += u'\n';
    start = feed + 1;
  }
}

}  // namespace tavo
