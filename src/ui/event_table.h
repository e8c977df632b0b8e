#pragma once
// The handlers bound to an element's events, one per event code. Binding a code again replaces
// its handler, so an element never runs two handlers for one event.
#include <functional>
#include <map>

namespace tavo {

// The one code the program binds; the toolkit's other events are bound through the element
// kinds' own operations.
inline constexpr int ClickEvent = 1;

class EventTable {
 public:
  void bind(int code, std::function<void()> handler);
  void unbind(int code);
  bool has(int code) const;
  // Runs the handler of the code, if any; true when one ran.
  bool fire(int code) const;

 private:
  std::map<int, std::function<void()>> handlers_;
};

}  // namespace tavo
