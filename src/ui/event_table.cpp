#include "ui/event_table.h"

namespace tavo {

void EventTable::bind(int code, std::function<void()> handler) {
  if (!handler) {
    handlers_.erase(code);
    return;
  }
  handlers_[code] = std::move(handler);
}

void EventTable::unbind(int code) { handlers_.erase(code); }

bool EventTable::has(int code) const { return handlers_.count(code) != 0; }

bool EventTable::fire(int code) const {
  auto found = handlers_.find(code);
  if (found == handlers_.end()) return false;
  // A handler may rebind its own code while it runs; run a copy so it is not destroyed mid-call.
  std::function<void()> handler = found->second;
  handler();
  return true;
}

}  // namespace tavo
