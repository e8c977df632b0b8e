#pragma once
// What an element draws with. The drawing layer implements it over a 32-bit premultiplied
// surface; tests implement it to record what was drawn. Colours are 0xAARRGGBB.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/geometry.h"
#include "ui/picture.h"

namespace tavo {

enum FontStyleBit : int { FontBold = 1, FontItalic = 2, FontUnderline = 4, FontStrikeout = 8 };

struct FontSpec {
  std::string family;  // GBK; empty means the toolkit's default family
  int size = 12;       // pixels
  int style = 0;       // FontStyleBit values
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

enum class TextAlign { Left, Centre, Right };

struct TextLook {
  TextAlign align = TextAlign::Left;
  bool middle = false;         // centred vertically in the box, else from its top
  std::uint32_t glow = 0;      // colour of a glow around the glyphs (alpha 0: none)
  int glowWidth = 0;
};

enum class LineKind { Solid, Dashed };

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Multiplies the alpha of everything drawn afterwards (the element's opacity).
  virtual void setOpacity(int alpha) = 0;
  // Drawing stays inside the rectangle (client coordinates) until the next call.
  virtual void setClip(Rect clip) = 0;
  // Narrows the current clip to a rounded rectangle.
  virtual void clipRoundRect(Rect r, int radius) = 0;
  virtual void fillRect(Rect r, std::uint32_t argb) = 0;
  virtual void fillRoundRect(Rect r, int radius, std::uint32_t argb) = 0;
  // A one-pixel outline along the inside of the rectangle.
  virtual void strokeRect(Rect r, std::uint32_t argb, LineKind kind = LineKind::Solid) = 0;
  virtual void strokeRoundRect(Rect r, int radius, std::uint32_t argb) = 0;
  // The picture (frame `frame` of an animated one) stretched over dest.
  virtual void drawPicture(const Picture& picture, Rect dest, int frame = 0) = 0;
  // Cell `cell` of a horizontal strip of `cells` equal cells, stretched over dest.
  virtual void drawPictureCell(const Picture& picture, int cell, int cells, Rect dest) = 0;
  // One line of text inside box, clipped to it.
  virtual void drawText(std::u16string_view text, Rect box, const FontSpec& font,
                        std::uint32_t argb, const TextLook& look) = 0;
  // A repaint may have a time of its own. Once it is up, work new to the drawing (a picture not
  // yet decoded, a line not drawn before) waits for a later repaint, so that a view of many new
  // items reaches the screen over a few display frames instead of keeping the window from input
  // until all of it is done; what is ready is still drawn. An element that leaves something out
  // asks for its part to be repainted; a repaint does at least one piece of new work, over all
  // the parts and elements it draws.
  virtual bool timeIsUp() const { return false; }
  // Whether a piece of new work must wait now: the time is up and this repaint did some already.
  bool newWorkWaits() const { return newWorkDone_ && timeIsUp(); }
  // An element did a piece of new work.
  void newWorkDone() { newWorkDone_ = true; }
  // Whether drawing the line would be new work: it has not been drawn like this before.
  virtual bool textIsNew(std::u16string_view /*text*/, Rect /*box*/, const FontSpec& /*font*/,
                         std::uint32_t /*argb*/, const TextLook& /*look*/) const {
    return false;
  }

 private:
  bool newWorkDone_ = false;
};

}  // namespace tavo
