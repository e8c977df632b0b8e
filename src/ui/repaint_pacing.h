#pragma once
// When a host may show what has changed. Painting the whole window is dear under some systems
// (a layered update of 900 x 635 pixels takes about 24 ms under Wine), and a load that appends
// hundreds of items while handling messages would otherwise show each item on its own: the
// changes are gathered and shown at most once a display frame, and a repaint that took long
// makes the next one wait as long again, so painting never takes more than half of the time.
// Changes made while handling the user's input are shown at once.
namespace tavo {

inline constexpr long long RepaintFrameMs = 16;

enum class RepaintCause {
  Input,  // the user pressed, moved or typed: shown at once
  Other,  // a load, a timer, a picture that arrived: shown at the next frame
};

class RepaintPacing {
 public:
  // Milliseconds to wait from nowMs before the waiting changes are painted; 0 for at once.
  long long delayBeforePaint(long long nowMs, RepaintCause cause) const;
  // A repaint ran from startMs to endMs.
  void painted(long long startMs, long long endMs);

 private:
  bool everPainted_ = false;
  long long nextPaintMs_ = 0;
};

}  // namespace tavo
