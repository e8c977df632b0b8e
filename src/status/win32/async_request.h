#pragma once
// A WinINet request handle in asynchronous mode, so the thread that makes the request never
// sits inside WinINet: it waits for a call's completion, the cancel signal or the deadline,
// whichever comes first, and can walk away from a call that hangs.
#include <chrono>
#include <memory>

#include "status/win32/cancel_signal.h"
#include "status/win32/internet_handle.h"

namespace tavo {

// What WinINet may still write or report after the requesting thread has walked away: it
// lives until WinINet says the request handle is closed.
struct AsyncState {
  KernelHandle completed{CreateEventW(nullptr, FALSE, FALSE, nullptr)};  // auto-reset
  DWORD error = ERROR_SUCCESS;  // of the last completed call
  DWORD available = 0;
  DWORD got = 0;
  char buffer[16 * 1024];
};

class AsyncRequest {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  AsyncRequest(const CancelSignal& cancel, Deadline deadline)
      : cancel_(cancel), deadline_(deadline), state_(std::make_shared<AsyncState>()) {}

  // The context value to create the request handle with, and the callback to set on the
  // session. The context owns a share of the state until WinINet closes the handle; call
  // contextCreated(false) when the handle could not be made.
  DWORD_PTR context();
  void contextCreated(bool handleMade);
  static INTERNET_STATUS_CALLBACK callback();

  AsyncState& state() { return *state_; }

  // Before each call that may go pending: forget any earlier completion.
  void arm() { ResetEvent(state_->completed.get()); }
  // Cancelled, or past the deadline.
  bool stopped() const {
    return cancel_.cancelled() || std::chrono::steady_clock::now() >= deadline_;
  }
  // A call's outcome: ok as the call returned it. A call that went pending is waited for; true
  // when it completed without error before the cancel signal and the deadline.
  bool finished(BOOL ok);

 private:
  const CancelSignal& cancel_;
  Deadline deadline_;
  std::shared_ptr<AsyncState> state_;
  std::shared_ptr<AsyncState>* context_ = nullptr;
};

}  // namespace tavo
