#pragma once
// A tiny HTTP server on 127.0.0.1 for the tests: it takes one connection at a time, reads the
// request, and then answers, stays silent, or trickles out its answer, as told.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace tavo::test {

class LoopbackServer {
 public:
  enum class Behaviour {
    Answer,   // the whole response, then close
    Silent,   // read the request and say nothing until stopped
    Trickle,  // the response, then endless body bytes, one byte at a time, slowly
    Listen,   // keep the first bytes a client sends (which need not be HTTP), say nothing
    Pause,    // the response's head, a pause, then its body, then close
  };

  // Listens on a free port at once; stops and closes everything when destroyed.
  explicit LoopbackServer(std::string response, Behaviour behaviour = Behaviour::Answer);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string url(const std::string& path) const;
  // Blocks until a whole request has been read; returns its text.
  std::string waitForRequest();
  // The same within a time; empty when no request came.
  std::string waitForRequest(std::chrono::milliseconds patience);

  // A port nobody listens on (taken from the system and given back).
  static int freePort();

 private:
  void serve();
  void answer(std::uintptr_t client);
  bool stopping();
  bool waitForStop(int milliseconds);  // true when stopped

  std::string response_;
  Behaviour behaviour_;
  std::uintptr_t listener_ = 0;  // a SOCKET
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stop_ = false;
  std::string request_;
  bool haveRequest_ = false;
  std::thread thread_;
};

// The whole response of an HTTP/1.0 server: status line, length, body.
std::string httpResponse(const std::string& body, const std::string& status = "200 OK");

}  // namespace tavo::test
