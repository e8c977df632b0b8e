#include "ui/win32/host_background.h"

#include <memory>
#include <string>

#include "ui/caption_buttons.h"
#include "ui/win32/font_cache.h"
#include "ui/win32/gdiplus_canvas.h"
#include "ui/win32/scoped_gdi.h"
#include "ui/win32/ui_host.h"

namespace tavo::win32 {

using namespace Gdiplus;

namespace {

// The window's small icon as a premultiplied bitmap of side x side; null when it has none.
std::unique_ptr<Bitmap> smallIconOf(HWND window, int side) {
  auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
  if (!icon) icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
  if (!icon) return nullptr;
  ScreenDc screen;
  UniqueDc dc(CreateCompatibleDC(screen.get()));
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), side, -side, 1, 32, BI_RGB};
  void* bits = nullptr;
  UniqueBitmap dib(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dc || !dib || !bits) return nullptr;
  {
    SelectedObject selected(dc.get(), dib.get());
    DrawIconEx(dc.get(), 0, 0, icon, side, side, 0, nullptr, DI_NORMAL);
    GdiFlush();
  }
  auto* pixels = static_cast<std::uint32_t*>(bits);
  const int count = side * side;
  bool anyAlpha = false;
  for (int i = 0; i < count; ++i) anyAlpha = anyAlpha || (pixels[i] >> 24) != 0;
  // An icon without an alpha channel drew opaque colours with alpha 0.
  if (!anyAlpha) {
    for (int i = 0; i < count; ++i) if (pixels[i]) pixels[i] |= 0xFF000000;
  }
  Bitmap wrapped(side, side, side * 4, PixelFormat32bppPARGB, static_cast<BYTE*>(bits));
  return premultipliedCopy(wrapped);
}


// A canvas over the window-sized pixels, clipped to the window's rounded outline: the background
// and the caption decor are drawn in two passes over the same pixels.
struct RoundedLayer {
  RoundedLayer(const BackgroundSpec& look, Size size, std::uint32_t* pixels)
      : target(size.width, size.height, size.width * 4, PixelFormat32bppPARGB,
               reinterpret_cast<BYTE*>(pixels)),
        graphics(&target),
        canvas(graphics, look.scale),
        whole{0, 0, look.scale.toLogical(size).width, look.scale.toLogical(size).height} {
    canvas.setClip(whole);
    canvas.clipRoundRect(whole, look.cornerRadius);
  }
  Bitmap target;
  Graphics graphics;
  GdiplusCanvas canvas;
  Rect whole;
};

}  // namespace

void renderBackgroundLayer(const BackgroundSpec& look, Size size, std::uint32_t* pixels) {
  RoundedLayer layer(look, size, pixels);
  GdiplusCanvas& canvas = layer.canvas;
  const Rect whole = layer.whole;
  canvas.setOpacity(look.opacity);
  canvas.fillRect(whole, look.colour | 0xFF000000);
  if (look.picture) {
    Size natural = look.picture->size();
    canvas.drawPicture(*look.picture, look.mode == 1 ? whole : Rect{0, 0, natural.width, natural.height}, 0);
  }
  layer.graphics.Flush(FlushIntentionSync);
}

std::wstring windowText(HWND window) {
  int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

void drawCaptionDecor(HWND window, const BackgroundSpec& look, Size size, std::uint32_t* pixels) {
  if (!(look.captionStyle & (CaptionIcon | CaptionTitle))) return;
  RoundedLayer layer(look, size, pixels);
  Graphics& graphics = layer.graphics;
  GdiplusCanvas& canvas = layer.canvas;
  if (look.captionStyle & CaptionIcon) {
    const Rect place = look.scale.toDevice(CaptionIconRect);
    if (auto icon = smallIconOf(window, place.width)) {
      DevicePixels device(graphics);
      graphics.DrawImage(icon.get(), place.x, place.y);
    }
  }
  if (look.captionStyle & CaptionTitle) {
    std::wstring title = windowText(window);
    std::u16string text(title.begin(), title.end());
    int left = look.captionStyle & CaptionIcon ? 33 : 12;
    canvas.drawText(text, {left, 9, size.width / 2, 20}, FontSpec{}, 0xD2000000, {});
  }
  graphics.Flush(FlushIntentionSync);
}

void enableBlurBehind(HWND window) {
  struct BlurBehind {
    DWORD flags;
    BOOL enable;
    HRGN region;
    BOOL transitionOnMaximized;
  };
  using EnableBlur = HRESULT(WINAPI*)(HWND, const BlurBehind*);
  HMODULE dwm = LoadLibraryW(L"dwmapi.dll");
  if (!dwm) return;
  auto enable = reinterpret_cast<EnableBlur>(
      reinterpret_cast<void*>(GetProcAddress(dwm, "DwmEnableBlurBehindWindow")));
  if (enable) {
    BlurBehind blur{1 /* DWM_BB_ENABLE */, TRUE, nullptr, FALSE};
    enable(window, &blur);
  }
  // dwmapi stays loaded: the blur belongs to the window for its whole life.
}

}  // namespace tavo::win32

namespace tavo {

std::uint32_t averageColour(const win32::GdiplusPicture& picture) {
  using namespace Gdiplus;
  // Every pixel of the picture counts, read where it lies: shrinking the picture to a few
  // pixels first (as this did) took GDI+ under Wine some 40 ms of the window's start.
  Bitmap* frame = picture.frame(0);
  if (!frame) return 0xFFFFFFFF;
  BitmapData data{};
  Gdiplus::Rect all(0, 0, frame->GetWidth(), frame->GetHeight());
  if (frame->LockBits(&all, ImageLockModeRead, PixelFormat32bppPARGB, &data) != Ok) return 0xFFFFFFFF;
  unsigned long long red = 0, green = 0, blue = 0, alpha = 0;
  for (UINT y = 0; y < data.Height; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const BYTE*>(data.Scan0) + y * data.Stride);
    for (UINT x = 0; x < data.Width; ++x) {
      std::uint32_t p = row[x];
      alpha += p >> 24;
      red += (p >> 16) & 0xFF;
      green += (p >> 8) & 0xFF;
      blue += p & 0xFF;
    }
  }
  frame->UnlockBits(&data);
  if (alpha == 0) return 0xFFFFFFFF;
  // The sums are premultiplied: dividing by the summed alpha gives the average of the colours
  // weighted by how much of each shows.
  auto channel = [&](unsigned long long sum) { return static_cast<std::uint32_t>(sum * 255 / alpha) & 0xFF; };
  return 0xFF000000 | channel(red) << 16 | channel(green) << 8 | channel(blue);
}

}  // namespace tavo
