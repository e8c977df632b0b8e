#pragma once
// Breaking a text into lines no wider than a given width, measured by the same engine that
// draws it, for boxes that must not grow past the screen.
#include <functional>
#include <string>
#include <string_view>

namespace tavo {

// The width in pixels of one line of text.
using LineWidth = std::function<int(std::u16string_view line)>;

// The text with line feeds put in so that no line is wider than maxWidth. A line breaks after
// the last blank, backslash or CJK character that lets it fit, else before the first character
// that does not; a line keeps at least one character, and a surrogate pair is never split. The
// text's own line breaks stay (a CR LF becomes one line feed); blanks at a break are dropped.
std::u16string wrapText(std::u16string_view text, int maxWidth, const LineWidth& width);

}  // namespace tavo
