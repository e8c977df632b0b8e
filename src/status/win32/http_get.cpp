#include "status/win32/http_get.h"

#include <algorithm>
#include <optional>

#include "platform/win32/wide_text.h"
#include "status/win32/async_request.h"

namespace tavo {

namespace {

constexpr wchar_t UserAgent[] = L"Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";

struct UrlParts {
  std::wstring host;
  std::wstring path;  // path and query
  INTERNET_PORT port = INTERNET_DEFAULT_HTTP_PORT;
  bool secure = false;
};

std::optional<UrlParts> splitUrl(const std::wstring& url) {
  URL_COMPONENTSW parts{};
  parts.dwStructSize = sizeof(parts);
  parts.dwHostNameLength = 1;  // non-zero lengths with null pointers: point into url
  parts.dwUrlPathLength = 1;
  parts.dwExtraInfoLength = 1;
  if (!InternetCrackUrlW(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts)) {
    return std::nullopt;
  }
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) {
    return std::nullopt;
  }
  UrlParts out;
  out.host.assign(parts.lpszHostName, parts.dwHostNameLength);
  out.path.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
  out.path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  if (out.path.empty()) out.path = L"/";
  out.port = parts.nPort;
  out.secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
  if (out.host.empty()) return std::nullopt;
  return out;
}

// Set on every handle of the request: WinINet keeps its own copy of the timeouts on each.
// Failure leaves WinINet's own timeouts; the deadline of the waits still holds.
void setTimeouts(HINTERNET handle, std::chrono::milliseconds timeout) {
  DWORD ms = static_cast<DWORD>(timeout.count());
  DWORD one = 1;
  InternetSetOptionW(handle, INTERNET_OPTION_CONNECT_TIMEOUT, &ms, sizeof(ms));
  InternetSetOptionW(handle, INTERNET_OPTION_SEND_TIMEOUT, &ms, sizeof(ms));
  InternetSetOptionW(handle, INTERNET_OPTION_RECEIVE_TIMEOUT, &ms, sizeof(ms));
  InternetSetOptionW(handle, INTERNET_OPTION_CONNECT_RETRIES, &one, sizeof(one));
}

// The handles of one request; destroyed in reverse order, the request first.
struct RequestHandles {
  InternetHandle session;
  InternetHandle connection;
  InternetHandle get;
};

bool openRequest(const UrlParts& url, const HttpLimits& limits, AsyncRequest& async,
                 RequestHandles& handles) {
  handles.session.reset(
      InternetOpenW(UserAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, INTERNET_FLAG_ASYNC));
  if (!handles.session) return false;
  // Child handles take the session's callback when they are made.
  if (InternetSetStatusCallbackW(handles.session.get(), AsyncRequest::callback()) ==
      INTERNET_INVALID_STATUS_CALLBACK) {
    return false;
  }
  setTimeouts(handles.session.get(), limits.timeout);
  handles.connection.reset(InternetConnectW(handles.session.get(), url.host.c_str(), url.port,
                                            nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
  if (!handles.connection) return false;
  setTimeouts(handles.connection.get(), limits.timeout);
  const wchar_t* acceptTypes[] = {L"*/*", nullptr};
  // WinINet follows a move by itself, but one from http to https only with this flag (which,
  // despite its name, lets the move happen). Certificate errors are never ignored: a page
  // that cannot be checked is a failed request.
  DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_IGNORE_REDIRECT_TO_HTTPS;
  if (url.secure) flags |= INTERNET_FLAG_SECURE;
  handles.get.reset(HttpOpenRequestW(handles.connection.get(), L"GET", url.path.c_str(),
                                     L"HTTP/1.0", nullptr, acceptTypes, flags, async.context()));
  async.contextCreated(bool(handles.get));
  if (!handles.get) return false;
  setTimeouts(handles.get.get(), limits.timeout);
  return true;
}

// The whole body; nullopt when reading fails, is cancelled or goes beyond the limits. Each
// read takes only the bytes already there, so it never waits; the waiting is done by the query
// for available bytes, which the async request bounds.
std::optional<std::string> readBody(HINTERNET get, const HttpLimits& limits,
                                    AsyncRequest& async) {
  AsyncState& state = async.state();
  std::string body;
  for (;;) {
    if (async.stopped()) return std::nullopt;
    state.available = 0;
    async.arm();
    const BOOL ready = InternetQueryDataAvailable(get, &state.available, 0, 0);
    if (!ready) {
      if (!async.finished(ready)) return std::nullopt;
      continue;  // bytes have arrived: ask again, which now answers at once
    }
    if (state.available == 0) return body;
    const DWORD want = std::min<DWORD>(state.available, sizeof(state.buffer));
    state.got = 0;
    if (!InternetReadFile(get, state.buffer, want, &state.got)) return std::nullopt;
    if (state.got == 0) return body;
    if (body.size() + state.got > limits.maxBodyBytes) return std::nullopt;
    body.append(state.buffer, state.got);
  }
}

}  // namespace

std::string httpGet(std::string_view url, const HttpLimits& limits, const CancelSignal& cancel) {
  const std::optional<UrlParts> parts = splitUrl(toWide(url));
  if (!parts || cancel.cancelled()) return {};
  AsyncRequest async(cancel, std::chrono::steady_clock::now() + limits.timeout);
  RequestHandles handles;
  if (!openRequest(*parts, limits, async, handles)) return {};
  async.arm();
  if (!async.finished(HttpSendRequestW(handles.get.get(), nullptr, 0, nullptr, 0))) return {};
  std::optional<std::string> body = readBody(handles.get.get(), limits, async);
  return body ? std::move(*body) : std::string();
}

}  // namespace tavo
