#pragma once
// Integer geometry of the toolkit: pixel points, sizes and rectangles in a window's client area.
#include <algorithm>

namespace tavo {

struct Point {
  int x = 0;
  int y = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

// A rectangle given by its top-left corner and its size; right() and bottom() are exclusive.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect intersection(Rect a, Rect b) {
  int left = std::max(a.x, b.x);
  int top = std::max(a.y, b.y);
  int right = std::min(a.right(), b.right());
  int bottom = std::min(a.bottom(), b.bottom());
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

// The smallest rectangle holding both; an empty rectangle adds nothing.
inline Rect boundingUnion(Rect a, Rect b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  int left = std::min(a.x, b.x);
  int top = std::min(a.y, b.y);
  return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

inline bool intersects(Rect a, Rect b) { return !intersection(a, b).empty(); }

inline Rect translated(Rect r, int dx, int dy) { return {r.x + dx, r.y + dy, r.width, r.height}; }

inline Point toLocal(Point p, Rect frame) { return {p.x - frame.x, p.y - frame.y}; }

}  // namespace tavo
