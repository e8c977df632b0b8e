#include "platform/win32/window_subclass.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tavo::win32 {
namespace {

constexpr wchar_t ChainProperty[] = L"TavoWindowProcedures";

struct Link {
  ChainedProcedure procedure = nullptr;
  UINT_PTR id = 0;
  DWORD_PTR data = 0;
  bool removed = false;
};

// A window's procedures, oldest first. Links removed while a message is handled are only marked,
// so that the places of the others stay put until the last message returns.
struct Chain {
  WNDPROC own = nullptr;
  std::vector<Link> links;
  int calls = 0;
  bool windowGone = false;
};

// One message on its way through a chain: `next` is the place below which it goes on. The
// innermost message of the thread is on top.
struct Passage {
  HWND window = nullptr;
  Chain* chain = nullptr;
  size_t next = 0;
  Passage* outer = nullptr;
};

thread_local Passage* innermost = nullptr;

Chain* chainOf(HWND window) { return static_cast<Chain*>(GetPropW(window, ChainProperty)); }

LRESULT CALLBACK chainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

bool isChainInFront(HWND window) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)) == chainProcedure;
}

void release(HWND window, Chain* chain) {
  if (!chain->windowGone && isChainInFront(window)) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chain->own));
  }
  RemovePropW(window, ChainProperty);
  delete chain;
}

// Once no message is on its way: drops the removed links, and the chain with the last of them
// when the window's own procedure can be put back (nothing was put in front of the chain since)
// or the window is gone.
void tidy(HWND window, Chain* chain) {
  if (chain->calls > 0) return;
  std::erase_if(chain->links, [](const Link& link) { return link.removed; });
  if (chain->windowGone || (chain->links.empty() && isChainInFront(window))) {
    release(window, chain);
  }
}

LRESULT CALLBACK chainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Chain* chain = chainOf(window);
  if (!chain) return DefWindowProcW(window, message, wParam, lParam);
  Passage passage{window, chain, chain->links.size(), innermost};
  innermost = &passage;
  ++chain->calls;
  const LRESULT result = callNextWindowProcedure(window, message, wParam, lParam);
  --chain->calls;
  innermost = passage.outer;
  if (message == WM_NCDESTROY) {
    for (Link& link : chain->links) link.removed = true;
    chain->windowGone = true;
  }
  tidy(window, chain);
  return result;
}

Chain* makeChain(HWND window) {
  auto chain = std::make_unique<Chain>();
  if (!SetPropW(window, ChainProperty, chain.get())) return nullptr;
  SetLastError(0);
  chain->own = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chainProcedure)));
  if (!chain->own) {
    RemovePropW(window, ChainProperty);
    return nullptr;
  }
  return chain.release();
}

}  // namespace

bool addWindowProcedure(HWND window, ChainedProcedure procedure, UINT_PTR id, DWORD_PTR data) {
  if (!procedure || !IsWindow(window)) return false;
  Chain* chain = chainOf(window);
  if (!chain && !(chain = makeChain(window))) return false;
  for (Link& link : chain->links) {
    if (!link.removed && link.procedure == procedure && link.id == id) {
      link.data = data;
      return true;
    }
  }
  chain->links.push_back({procedure, id, data});
  return true;
}

bool removeWindowProcedure(HWND window, ChainedProcedure procedure, UINT_PTR id) {
  Chain* chain = window ? chainOf(window) : nullptr;
  if (!chain) return false;
  auto found = std::find_if(chain->links.begin(), chain->links.end(), [&](const Link& link) {
    return !link.removed && link.procedure == procedure && link.id == id;
  });
  if (found == chain->links.end()) return false;
  found->removed = true;
  tidy(window, chain);
  return true;
}

LRESULT callNextWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Passage* passage = innermost;
  while (passage && passage->window != window) passage = passage->outer;
  if (!passage) return DefWindowProcW(window, message, wParam, lParam);
  Chain& chain = *passage->chain;
  const size_t from = passage->next;
  size_t place = from;
  while (place > 0 && chain.links[place - 1].removed) --place;
  if (place == 0) return CallWindowProcW(chain.own, window, message, wParam, lParam);
  // A copy: the procedure may add links to the chain while it runs.
  const Link link = chain.links[place - 1];
  passage->next = place - 1;
  const LRESULT result = link.procedure(window, message, wParam, lParam, link.id, link.data);
  passage->next = from;
  return result;
}

}  // namespace tavo::win32
