#include "status/win32/async_request.h"

namespace tavo {

namespace {

using StateShare = std::shared_ptr<AsyncState>;

void CALLBACK onStatus(HINTERNET, DWORD_PTR context, DWORD status, LPVOID info, DWORD) {
  if (context == 0) return;
  auto* share = reinterpret_cast<StateShare*>(context);
  if (status == INTERNET_STATUS_REQUEST_COMPLETE && info) {
    // The call's own result says whether it failed; only then is dwError an error. A wait for
    // bytes that completes reports how many came in dwError.
    AsyncState& state = **share;
    const auto* result = static_cast<const INTERNET_ASYNC_RESULT*>(info);
    state.error = result->dwResult ? ERROR_SUCCESS : result->dwError;
    SetEvent(state.completed.get());
  } else if (status == INTERNET_STATUS_HANDLE_CLOSING) {
    delete share;  // the last report for this handle
  }
}

}  // namespace

DWORD_PTR AsyncRequest::context() {
  context_ = new StateShare(state_);
  return reinterpret_cast<DWORD_PTR>(context_);
}

void AsyncRequest::contextCreated(bool handleMade) {
  if (!handleMade) delete context_;
  context_ = nullptr;
}

INTERNET_STATUS_CALLBACK AsyncRequest::callback() { return onStatus; }

bool AsyncRequest::finished(BOOL ok) {
  if (ok) return true;
  if (GetLastError() != ERROR_IO_PENDING || !state_->completed || !cancel_.event()) return false;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline_ - std::chrono::steady_clock::now());
  if (left.count() <= 0) return false;
  const HANDLE events[] = {state_->completed.get(), cancel_.event()};
  const DWORD woken =
      WaitForMultipleObjects(2, events, FALSE, static_cast<DWORD>(left.count()));
  return woken == WAIT_OBJECT_0 && state_->error == ERROR_SUCCESS && !cancel_.cancelled();
}

}  // namespace tavo
