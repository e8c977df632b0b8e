#include "platform/win32/window_subclass.h"

#include <gtest/gtest.h>

#include <string>

namespace tavo::win32 {
namespace {

constexpr UINT Probe = WM_APP + 1;

// What the window's procedures saw of the probe, in order: each writes its letter.
std::string seen;

LRESULT CALLBACK ownProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == Probe) {
    seen += 'o';
    return 100;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Writes its letter (the data) and passes the probe on, adding one to the answer.
LRESULT CALLBACK passOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                        DWORD_PTR letter) {
  if (message == Probe) seen += static_cast<char>(letter);
  const LRESULT result = callNextWindowProcedure(window, message, wParam, lParam);
  return message == Probe ? result + 1 : result;
}

LRESULT CALLBACK removesItself(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR id, DWORD_PTR) {
  if (message == Probe) {
    seen += 'r';
    removeWindowProcedure(window, removesItself, id);
  }
  return callNextWindowProcedure(window, message, wParam, lParam);
}

// Removes the procedure passOn with id 1 (one added before it) while the probe is on its way.
LRESULT CALLBACK removesAnOlder(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR, DWORD_PTR) {
  if (message == Probe) {
    seen += 'x';
    removeWindowProcedure(window, passOn, 1);
  }
  return callNextWindowProcedure(window, message, wParam, lParam);
}

// Sends the probe again, once, from within: the inner one goes through the whole chain.
LRESULT CALLBACK sendsAgain(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR) {
  if (message == Probe && wParam == 0) {
    seen += '[';
    SendMessageW(window, Probe, 1, 0);
    seen += ']';
  }
  return callNextWindowProcedure(window, message, wParam, lParam);
}

// Called twice in a row: both calls reach the procedures below it.
LRESULT CALLBACK passesTwice(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
  if (message != Probe) return callNextWindowProcedure(window, message, wParam, lParam);
  seen += '2';
  callNextWindowProcedure(window, message, wParam, lParam);
  return callNextWindowProcedure(window, message, wParam, lParam);
}

WNDPROC foreignNext = nullptr;

// A procedure put in front of the window by other code, the plain way.
LRESULT CALLBACK foreignProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == Probe) seen += 'f';
  return CallWindowProcW(foreignNext, window, message, wParam, lParam);
}

int destroyedSeen = 0;

LRESULT CALLBACK countsDestruction(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR) {
  if (message == WM_NCDESTROY) ++destroyedSeen;
  return callNextWindowProcedure(window, message, wParam, lParam);
}

class WindowSubclass : public ::testing::Test {
 protected:
  void SetUp() override {
    static const ATOM registered = [] {
      WNDCLASSW type{};
      type.lpfnWndProc = ownProcedure;
      type.hInstance = GetModuleHandleW(nullptr);
      type.lpszClassName = L"TavoChainTest";
      return RegisterClassW(&type);
    }();
    ASSERT_NE(registered, 0);
    window_ = CreateWindowExW(0, L"TavoChainTest", L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    seen.clear();
  }
  void TearDown() override {
    if (window_) DestroyWindow(window_);
  }
  LRESULT probe() { return SendMessageW(window_, Probe, 0, 0); }
  WNDPROC procedure() const {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window_, GWLP_WNDPROC));
  }
  HWND window_ = nullptr;
};

TEST_F(WindowSubclass, TheLastAddedIsCalledFirstAndTheWindowsOwnLast) {
  ASSERT_TRUE(addWindowProcedure(window_, passOn, 1, 'a'));
  ASSERT_TRUE(addWindowProcedure(window_, passOn, 2, 'b'));
  EXPECT_EQ(probe(), 102);
  EXPECT_EQ(seen, "bao");
}

TEST_F(WindowSubclass, AddingAgainKeepsThePlaceAndTakesTheNewData) {
  addWindowProcedure(window_, passOn, 1, 'a');
  addWindowProcedure(window_, passOn, 2, 'b');
  addWindowProcedure(window_, passOn, 1, 'c');
  probe();
  EXPECT_EQ(seen, "bco");
}

TEST_F(WindowSubclass, TheWindowGetsItsOwnProcedureBackWithTheLastRemoved) {
  addWindowProcedure(window_, passOn, 1, 'a');
  addWindowProcedure(window_, passOn, 2, 'b');
  EXPECT_NE(procedure(), ownProcedure);
  EXPECT_FALSE(removeWindowProcedure(window_, passOn, 3));
  EXPECT_FALSE(removeWindowProcedure(window_, removesItself, 1));
  EXPECT_TRUE(removeWindowProcedure(window_, passOn, 1));
  EXPECT_FALSE(removeWindowProcedure(window_, passOn, 1)) << "removed twice";
  probe();
  EXPECT_EQ(seen, "bo");
  EXPECT_TRUE(removeWindowProcedure(window_, passOn, 2));
  EXPECT_EQ(procedure(), ownProcedure);
  seen.clear();
  EXPECT_EQ(probe(), 100);
  EXPECT_EQ(seen, "o");
}

TEST_F(WindowSubclass, AProcedurePutInFrontLaterKeepsTheChainBehindIt) {
  addWindowProcedure(window_, passOn, 1, 'a');
  foreignNext = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(foreignProcedure)));
  addWindowProcedure(window_, passOn, 2, 'b');
  probe();
  EXPECT_EQ(seen, "fbao");
  removeWindowProcedure(window_, passOn, 1);
  removeWindowProcedure(window_, passOn, 2);
  EXPECT_EQ(procedure(), foreignProcedure) << "the later procedure was taken off the window";
  seen.clear();
  EXPECT_EQ(probe(), 100);
  EXPECT_EQ(seen, "fo");
  // Taken off by its owner, the foreign one leaves the emptied chain, which passes all on.
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(foreignNext));
  addWindowProcedure(window_, passOn, 3, 'c');
  seen.clear();
  EXPECT_EQ(probe(), 101);
  EXPECT_EQ(seen, "co");
}

TEST_F(WindowSubclass, RemovalWhileAMessageIsOnItsWay) {
  struct Case {
    const char* name;
    void (*add)(HWND);
    const char* first;   // the first probe
    const char* second;  // the probe after it
  };
  const Case cases[] = {
      {"removes itself, then passes on",
       [](HWND w) {
         addWindowProcedure(w, passOn, 1, 'a');
         addWindowProcedure(w, removesItself, 7, 0);
         addWindowProcedure(w, passOn, 2, 'b');
       },
       "brao", "bao"},
      {"removes one further down, which is skipped",
       [](HWND w) {
         addWindowProcedure(w, passOn, 2, 'b');
         addWindowProcedure(w, passOn, 1, 'a');
         addWindowProcedure(w, removesAnOlder, 7, 0);
       },
       "xbo", "xbo"},
      {"the only one removes itself: the window's own is back",
       [](HWND w) { addWindowProcedure(w, removesItself, 7, 0); }, "ro", "o"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.add(window_);
    probe();
    EXPECT_EQ(seen, c.first);
    seen.clear();
    probe();
    EXPECT_EQ(seen, c.second);
  }
  EXPECT_EQ(procedure(), ownProcedure);
}

TEST_F(WindowSubclass, AMessageSentFromWithinGoesThroughTheWholeChain) {
  addWindowProcedure(window_, passOn, 1, 'a');
  addWindowProcedure(window_, sendsAgain, 7, 0);
  addWindowProcedure(window_, passOn, 2, 'b');
  probe();
  EXPECT_EQ(seen, "b[bao]ao");
}

TEST_F(WindowSubclass, PassingOnTwiceReachesTheRestTwice) {
  addWindowProcedure(window_, passOn, 1, 'a');
  addWindowProcedure(window_, passesTwice, 7, 0);
  EXPECT_EQ(probe(), 101);
  EXPECT_EQ(seen, "2aoao");
}

TEST_F(WindowSubclass, TheChainSeesTheWindowsEndAndGoesWithIt) {
  destroyedSeen = 0;
  addWindowProcedure(window_, countsDestruction, 1, 0);
  addWindowProcedure(window_, countsDestruction, 2, 0);
  DestroyWindow(window_);
  window_ = nullptr;
  EXPECT_EQ(destroyedSeen, 2);
  EXPECT_FALSE(removeWindowProcedure(window_, countsDestruction, 1));
  EXPECT_FALSE(addWindowProcedure(window_, passOn, 1, 'a'));
}

}  // namespace
}  // namespace tavo::win32
