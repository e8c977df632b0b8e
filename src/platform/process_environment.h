#pragma once
// What the running process learns from its surroundings: environment variables, and the id that
// tells it from another running copy of the launcher.
#include <cstdint>
#include <string>
#include <string_view>

namespace tavo {

class ProcessEnvironment {
 public:
  virtual ~ProcessEnvironment() = default;
  // The variable's value; missing reads as empty text.
  virtual std::string variable(std::string_view name) = 0;
  virtual std::uint32_t processId() = 0;
};

}  // namespace tavo
