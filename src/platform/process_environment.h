#pragma once
// The environment variables of the running process.
#include <string>
#include <string_view>

namespace tavo {

class ProcessEnvironment {
 public:
  virtual ~ProcessEnvironment() = default;
  // The variable's value; missing reads as empty text.
  virtual std::string variable(std::string_view name) = 0;
};

}  // namespace tavo
