#pragma once
// The environment variables of the running process.
#include "platform/process_environment.h"

namespace tavo {

class Win32ProcessEnvironment : public ProcessEnvironment {
 public:
  std::string variable(std::string_view name) override;
};

}  // namespace tavo
