#include "ui/display_scale.h"

namespace tavo {

namespace {

// Division rounded towards minus infinity and plus infinity, also for negative numerators
// (a pointer captured left of or above the window).
int floorDiv(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return static_cast<int>(q);
}

int ceilDiv(long long a, long long b) { return -floorDiv(-a, b); }

}  // namespace

DisplayScale scaleOfDpi(int dpi) { return {dpi > 0 ? dpi : BaseDpi}; }

int DisplayScale::toDevice(int logical) const { return floorDiv(static_cast<long long>(logical) * dpi, BaseDpi); }

Point DisplayScale::toDevice(Point p) const { return {toDevice(p.x), toDevice(p.y)}; }

Size DisplayScale::toDevice(Size s) const { return {toDevice(s.width), toDevice(s.height)}; }

Rect DisplayScale::toDevice(Rect r) const {
  int left = toDevice(r.x), top = toDevice(r.y);
  return {left, top, toDevice(r.right()) - left, toDevice(r.bottom()) - top};
}

int DisplayScale::toLogical(int device) const {
  return floorDiv(static_cast<long long>(device) * BaseDpi, dpi);
}

Point DisplayScale::toLogical(Point p) const { return {toLogical(p.x), toLogical(p.y)}; }

Size DisplayScale::toLogical(Size s) const {
  return {ceilDiv(static_cast<long long>(s.width) * BaseDpi, dpi),
          ceilDiv(static_cast<long long>(s.height) * BaseDpi, dpi)};
}

Rect DisplayScale::coverOnDevice(Rect r) const {
  int left = toDevice(r.x), top = toDevice(r.y);
  int right = ceilDiv(static_cast<long long>(r.right()) * dpi, BaseDpi);
  int bottom = ceilDiv(static_cast<long long>(r.bottom()) * dpi, BaseDpi);
  return {left, top, right - left, bottom - top};
}

Rect DisplayScale::coverInLogical(Rect r) const {
  int left = toLogical(r.x), top = toLogical(r.y);
  int right = ceilDiv(static_cast<long long>(r.right()) * BaseDpi, dpi);
  int bottom = ceilDiv(static_cast<long long>(r.bottom()) * BaseDpi, dpi);
  return {left, top, right - left, bottom - top};
}

}  // namespace tavo
