#include <winsock2.h>

#include "loopback_server.h"

#include <stdexcept>

namespace tavo::test {

namespace {

struct WinsockUser {
  WinsockUser() {
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) throw std::runtime_error("WSAStartup failed");
  }
  ~WinsockUser() { WSACleanup(); }
};

void ensureWinsock() { static WinsockUser user; }

// A socket bound to 127.0.0.1 on a port the system chooses, and that port.
SOCKET boundSocket(int& port) {
  ensureWinsock();
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) throw std::runtime_error("socket failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  int length = sizeof(address);
  if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    closesocket(s);
    throw std::runtime_error("bind failed");
  }
  port = ntohs(address.sin_port);
  return s;
}

// True when s has something to read within the time.
bool readable(SOCKET s, int milliseconds) {
  fd_set set;
  FD_ZERO(&set);
  FD_SET(s, &set);
  timeval wait{milliseconds / 1000, (milliseconds % 1000) * 1000};
  return select(0, &set, nullptr, nullptr, &wait) == 1;
}

std::string readRequest(SOCKET client) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos) {
    const int got = recv(client, buffer, sizeof(buffer), 0);
    if (got <= 0) break;
    request.append(buffer, got);
  }
  return request;
}

// What the client sends first, whatever it is; empty when it sends nothing for a while.
std::string readFirstBytes(SOCKET client) {
  char buffer[4096];
  if (!readable(client, 5000)) return {};
  const int got = recv(client, buffer, sizeof(buffer), 0);
  return got > 0 ? std::string(buffer, got) : std::string();
}

}  // namespace

std::string httpResponse(const std::string& body, const std::string& status) {
  return "HTTP/1.0 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

LoopbackServer::LoopbackServer(std::string response, Behaviour behaviour)
    : response_(std::move(response)), behaviour_(behaviour) {
  listener_ = boundSocket(port_);
  if (listen(SOCKET(listener_), 4) != 0) {
    closesocket(SOCKET(listener_));
    throw std::runtime_error("listen failed");
  }
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
  closesocket(SOCKET(listener_));
}

int LoopbackServer::freePort() {
  int port = 0;
  closesocket(boundSocket(port));
  return port;
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackServer::waitForRequest() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return haveRequest_; });
  return request_;
}

std::string LoopbackServer::waitForRequest(std::chrono::milliseconds patience) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, patience, [this] { return haveRequest_; }) ? request_ : "";
}

bool LoopbackServer::stopping() {
  std::lock_guard lock(mutex_);
  return stop_;
}

bool LoopbackServer::waitForStop(int milliseconds) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stop_; });
}

void LoopbackServer::serve() {
  while (!stopping()) {
    if (!readable(SOCKET(listener_), 20)) continue;
    SOCKET client = accept(SOCKET(listener_), nullptr, nullptr);
    if (client == INVALID_SOCKET) continue;
    const std::string request =
        behaviour_ == Behaviour::Listen ? readFirstBytes(client) : readRequest(client);
    {
      std::lock_guard lock(mutex_);
      request_ = request;
      haveRequest_ = true;
    }
    changed_.notify_all();
    answer(client);
    closesocket(client);
  }
}

void LoopbackServer::answer(std::uintptr_t client) {
  switch (behaviour_) {
    case Behaviour::Answer:
      send(client, response_.data(), static_cast<int>(response_.size()), 0);
      shutdown(client, SD_SEND);
      return;
    case Behaviour::Pause: {
      // The body comes once the client has had the head, and asked for more, for a while.
      const std::size_t headEnd = response_.find("\r\n\r\n") + 4;
      send(client, response_.data(), static_cast<int>(headEnd), 0);
      if (waitForStop(300)) return;
      send(client, response_.data() + headEnd, static_cast<int>(response_.size() - headEnd), 0);
      shutdown(client, SD_SEND);
      return;
    }
    case Behaviour::Listen:
    case Behaviour::Silent:
      while (!waitForStop(1000)) {
      }
      return;
    case Behaviour::Trickle:
      // The response, then body bytes without end, one every 50 ms.
      for (std::size_t i = 0; !waitForStop(50); ++i) {
        const char byte = i < response_.size() ? response_[i] : 'x';
        if (send(client, &byte, 1, 0) != 1) return;
      }
      return;
  }
}

}  // namespace tavo::test
