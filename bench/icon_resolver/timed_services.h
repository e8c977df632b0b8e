#pragma once
// The resolver's services with a stopwatch around each kind of call, for the benchmark's split
// of a resolution's time: registry, file tests, file reads, INI and environment reads, and
// the rest (the PE reader, the extraction and the choice of the image), which is the whole
// less the others.
#include <windows.h>

#include <cstdio>
#include <functional>

#include "icons/icon_search.h"
#include "platform/win32/icon_platform.h"

namespace tavo {

double nowMs();

struct StepTime {
  double ms = 0;
  long calls = 0;
};

struct ServiceTimes {
  StepTime registry, tests, reads, other;
};

// Adds the time of call to step.
template <typename Call>
auto timed(StepTime& step, Call&& call) {
  double start = nowMs();
  auto result = call();
  step.ms += nowMs() - start;
  ++step.calls;
  return result;
}

class TimedServices : public ClassesRegistry,
                      public ProfileFiles,
                      public ProcessEnvironment,
                      public FileAccess {
 public:
  std::string defaultValue(std::string_view keyPath) override {
    return timed(steps.registry, [&] { return platform_.registry.defaultValue(keyPath); });
  }
  std::string value(std::string_view path, std::string_view section,
                    std::string_view key) override {
    return timed(steps.other, [&] { return platform_.profiles.value(path, section, key); });
  }
  std::string variable(std::string_view name) override {
    return timed(steps.other, [&] { return platform_.environment.variable(name); });
  }
  bool isDirectory(std::string_view path) override {
    return timed(steps.tests, [&] { return platform_.files.isDirectory(path); });
  }
  bool exists(std::string_view path) override {
    return timed(steps.tests, [&] { return platform_.files.exists(path); });
  }
  SharedBytes readHead(std::string_view path, std::size_t maxBytes) override {
    return timed(steps.reads, [&] { return platform_.files.readHead(path, maxBytes); });
  }
  bool writeFile(std::string_view path, ByteView bytes) override {
    return platform_.files.writeFile(path, bytes);
  }

  IconResolverServices services() { return {*this, *this, *this, *this, [] {}}; }

  ServiceTimes steps;

 private:
  Win32IconPlatform platform_;
};

}  // namespace tavo
