#pragma once
// What made a message to the load's window wait: with TAVO_LOAD_TRACE set in the environment,
// a load notes every message the window took long over (with what its host drew and showed
// during it), every icon search that ran long without letting messages through, and every
// probe that waited long; at the end each long wait is written to the standard error with the
// notes that fall inside it, and the time of it that no message took (the load's own work
// between two looks at the message queue).
#include <windows.h>

#include <string>
#include <vector>

namespace tavo {

class UiHost;

class MessageTrace {
 public:
  // On only when TAVO_LOAD_TRACE is set; `host` is asked what each message drew and showed.
  explicit MessageTrace(const UiHost* host);
  bool on() const { return on_; }

  // What the host had drawn and shown when a message started.
  struct Mark {
    double startMs = 0;
    long long rects = 0, pixels = 0, presents = 0;
  };
  Mark messageStarted() const;
  // The message ended; `items` is what the grid held then.
  void messageEnded(const Mark& mark, UINT message, int items);
  // An icon search from startMs to endMs, of which screenMs went to the window's messages.
  void iconSearched(const std::string& target, double startMs, double endMs, double screenMs);
  void probeHandled(double postedMs, double handledMs);

  // Writes the long waits after loadStartMs (times relative to it) with what ran in them.
  void report(const std::string& label, double loadStartMs) const;

 private:
  struct Note {
    double start = 0, end = 0;
    std::string what;
    bool message = false;
  };
  bool on_ = false;
  const UiHost* host_ = nullptr;
  std::vector<Note> notes_;
  std::vector<Note> waits_;
};

}  // namespace tavo
