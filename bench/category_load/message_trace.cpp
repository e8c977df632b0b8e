#include "message_trace.h"

#include <cstdio>
#include <cstdlib>

#include "ui/win32/monotonic_clock.h"
#include "ui/win32/ui_host.h"

namespace tavo {
namespace {

// Shorter messages, searches and waits are not noted.
constexpr double NotedMs = 8;
constexpr double LongWaitMs = 25;

std::string messageName(UINT message) {
  char name[32];
  if (message == WM_TIMER) return "WM_TIMER";
  if (message == WM_PAINT) return "WM_PAINT";
  if (message >= 0xC000 && message <= 0xFFFF) return "repaint request";
  std::snprintf(name, sizeof name, "message 0x%04X", message);
  return name;
}

}  // namespace

MessageTrace::MessageTrace(const UiHost* host)
    : on_(std::getenv("TAVO_LOAD_TRACE") != nullptr), host_(host) {}

MessageTrace::Mark MessageTrace::messageStarted() const {
  if (!on_) return {};
  return {win32::monotonicMs(), host_->paintedRects(), host_->paintedPixels(), host_->presents()};
}

void MessageTrace::messageEnded(const Mark& mark, UINT message, int items) {
  if (!on_) return;
  const double end = win32::monotonicMs();
  if (end - mark.startMs < NotedMs) return;
  char what[160];
  std::snprintf(what, sizeof what, "%s: %lld rects, %.0f kpixels, %lld shown; %d items",
                messageName(message).c_str(), host_->paintedRects() - mark.rects,
                (host_->paintedPixels() - mark.pixels) / 1000.0,
                host_->presents() - mark.presents, items);
  notes_.push_back({mark.startMs, end, what, true});
}

void MessageTrace::iconSearched(const std::string& target, double startMs, double endMs,
                                double screenMs) {
  if (!on_ || endMs - startMs - screenMs < NotedMs) return;
  char what[64];
  std::snprintf(what, sizeof what, "icon search (%.1f ms in messages) of ", screenMs);
  notes_.push_back({startMs, endMs, what + target, false});
}

void MessageTrace::probeHandled(double postedMs, double handledMs) {
  if (!on_ || handledMs - postedMs < LongWaitMs) return;
  // The probes posted during the same wait follow at once: the first, the longest, stands for it.
  if (!waits_.empty() && postedMs < waits_.back().end) return;
  waits_.push_back({postedMs, handledMs, {}, false});
}

void MessageTrace::report(const std::string& label, double loadStartMs) const {
  if (!on_) return;
  for (const Note& wait : waits_) {
    double inMessages = 0;
    std::fprintf(stderr, "%s: waited %.1f ms, from %.1f ms into the load\n", label.c_str(),
                 wait.end - wait.start, wait.start - loadStartMs);
    for (const Note& note : notes_) {
      if (note.end <= wait.start || note.start >= wait.end) continue;
      if (note.message) inMessages += note.end - note.start;
      std::fprintf(stderr, "  %7.1f ms at %.1f: %s\n", note.end - note.start,
                   note.start - loadStartMs, note.what.c_str());
    }
    std::fprintf(stderr, "  (%.1f ms of it in the noted messages)\n", inMessages);
  }
}

}  // namespace tavo
