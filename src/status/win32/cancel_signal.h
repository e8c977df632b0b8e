#pragma once
// A one-way signal from the thread that closes the program to a thread that waits on the
// network: once raised it stays raised.
#include <windows.h>

#include <atomic>

#include "platform/win32/handles.h"

namespace tavo {

class CancelSignal {
 public:
  CancelSignal() : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

  void cancel() {
    cancelled_ = true;
    if (event_) SetEvent(event_.get());
  }
  bool cancelled() const { return cancelled_; }
  // Signalled once cancelled; null when the event could not be made (waits on it then fail).
  HANDLE event() const { return event_.get(); }

 private:
  KernelHandle event_;
  std::atomic<bool> cancelled_ = false;
};

}  // namespace tavo
