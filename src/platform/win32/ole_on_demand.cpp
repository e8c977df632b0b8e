#include "platform/win32/ole_on_demand.h"

#include <windows.h>
#include <ole2.h>

#include <utility>

namespace tavo {
namespace {

thread_local OleOnDemand* threadsOwn = nullptr;

}  // namespace

OleOnDemand::OleOnDemand() : previous_(std::exchange(threadsOwn, this)) {}

OleOnDemand::~OleOnDemand() {
  if (initialised_) OleUninitialize();
  threadsOwn = previous_;
}

bool OleOnDemand::ensure() {
  if (!tried_) {
    tried_ = true;
    initialised_ = SUCCEEDED(OleInitialize(nullptr));
  }
  return initialised_;
}

void needOle() {
  if (threadsOwn != nullptr) threadsOwn->ensure();
}

}  // namespace tavo
