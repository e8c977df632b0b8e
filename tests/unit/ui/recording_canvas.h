#pragma once
// A canvas that records what is drawn, and a picture that is only a size, for tests of the
// portable elements.
#include <memory>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/toolkit_services.h"

namespace tavo::test {

struct DrawCall {
  std::string what;  // "fillRect", "fillRoundRect", "strokeRoundRect", "text", "picture", ...
  Rect rect;
  std::uint32_t colour = 0;
  std::u16string text;
  int cell = -1;
  int opacity = 255;
};

class RecordingCanvas : public Canvas {
 public:
  std::vector<DrawCall> calls;
  int opacity = 255;

  void setOpacity(int alpha) override { opacity = alpha; }
  void setClip(Rect) override {}
  void clipRoundRect(Rect, int) override {}
  void fillRect(Rect r, std::uint32_t c) override { add("fillRect", r, c); }
  void fillRoundRect(Rect r, int, std::uint32_t c) override { add("fillRoundRect", r, c); }
  void strokeRect(Rect r, std::uint32_t c, LineKind) override { add("strokeRect", r, c); }
  void strokeRoundRect(Rect r, int, std::uint32_t c) override { add("strokeRoundRect", r, c); }
  void drawPicture(const Picture&, Rect dest, int) override { add("picture", dest, 0); }
  void drawPictureCell(const Picture&, int cell, int, Rect dest) override {
    add("pictureCell", dest, 0).cell = cell;
  }
  void drawText(std::u16string_view text, Rect box, const FontSpec&, std::uint32_t c,
                const TextLook&) override {
    add("text", box, c).text = text;
  }

  std::vector<DrawCall> named(const std::string& what) const {
    std::vector<DrawCall> found;
    for (const DrawCall& call : calls) {
      if (call.what == what) found.push_back(call);
    }
    return found;
  }

 private:
  DrawCall& add(const char* what, Rect r, std::uint32_t c) {
    calls.push_back({what, r, c, {}, -1, opacity});
    return calls.back();
  }
};

class SizedPicture : public Picture {
 public:
  explicit SizedPicture(Size size, int frames = 1) : size_(size), frames_(frames) {}
  Size size() const override { return size_; }
  int frameCount() const override { return frames_; }
  int frameDelayMs(int) const override { return 100; }

 private:
  Size size_;
  int frames_;
};

// Services for tests: any non-empty bytes decode to a 48 x 48 picture (the first byte, when it
// is above 1, gives the frame count), text is 6 pixels a unit wide and 12 high, and the
// clipboard is a string.
struct TestServices {
  std::u16string clipboard;
  int editMenus = 0;

  TestServices() {
    ToolkitServices& s = toolkitServices();
    s = {};
    s.decodePicture = [](PictureBytes bytes) {
      return std::make_shared<SizedPicture>(Size{48, 48}, bytes[0] > 1 ? bytes[0] : 1);
    };
    s.measureText = [](std::u16string_view text, const FontSpec&) {
      return Size{static_cast<int>(text.size()) * 6, 12};
    };
    s.readClipboard = [this] { return clipboard; };
    s.writeClipboard = [this](std::u16string_view text) { clipboard.assign(text); };
    s.popUpEditMenu = [this](UiEdit&) { ++editMenus; };
    s.pictures[static_cast<int>(ToolkitPicture::DeleteMark)] =
        std::make_shared<SizedPicture>(Size{66, 22});
  }
  ~TestServices() { toolkitServices() = {}; }
};

}  // namespace tavo::test
