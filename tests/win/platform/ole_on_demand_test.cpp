#include "platform/win32/ole_on_demand.h"

#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "../catalogue/temp_folder.h"
#include "platform/win32/shortcut_files.h"

namespace tavo {
namespace {

enum class Apartment { None, SingleThreaded, MultiThreaded, Other };

Apartment apartment() {
  APTTYPE type{};
  APTTYPEQUALIFIER qualifier{};
  const HRESULT result = CoGetApartmentType(&type, &qualifier);
  if (result == CO_E_NOTINITIALIZED) return Apartment::None;
  if (FAILED(result)) return Apartment::Other;
  if (type == APTTYPE_STA || type == APTTYPE_MAINSTA) return Apartment::SingleThreaded;
  return type == APTTYPE_MTA ? Apartment::MultiThreaded : Apartment::Other;
}

// Each case runs on a thread of its own, which starts without COM.
void onFreshThread(const std::function<void()>& body) { std::thread(body).join(); }

TEST(OleOnDemand, InitialisesAtTheFirstNeedAndUninitialisesWithItsOwner) {
  onFreshThread([] {
    {
      OleOnDemand ole;
      EXPECT_EQ(apartment(), Apartment::None) << "initialised before it was needed";
      needOle();
      EXPECT_EQ(apartment(), Apartment::SingleThreaded);
      needOle();  // once: a second initialisation would outlive the owner
    }
    EXPECT_EQ(apartment(), Apartment::None);
  });
}

TEST(OleOnDemand, AThreadWithoutOneIsLeftAsItsOwnerMadeIt) {
  OleOnDemand elsewhere;  // the test's own thread: not the one below
  onFreshThread([] {
    needOle();
    EXPECT_EQ(apartment(), Apartment::None);
  });
  onFreshThread([] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    {
      OleOnDemand ole;
      EXPECT_FALSE(ole.ensure());  // OLE needs a single-threaded apartment
      EXPECT_EQ(apartment(), Apartment::MultiThreaded);
    }
    EXPECT_EQ(apartment(), Apartment::MultiThreaded) << "the thread's own COM was ended";
    CoUninitialize();
  });
}

TEST(OleOnDemand, AnInnerOneGivesTheThreadBackToTheOuter) {
  onFreshThread([] {
    OleOnDemand outer;
    { OleOnDemand inner; }
    needOle();
    EXPECT_EQ(apartment(), Apartment::SingleThreaded);
  });
}

// The first shell-link read or write of a thread that puts COM off brings it up itself.
TEST(OleOnDemand, ShortcutsAreWrittenAndReadWithOnlyItOnTheThread) {
  test::TempFolder folder{"ole-on-demand"};
  const std::string shortcut = folder.path() + "记事本.lnk";
  onFreshThread([&shortcut] {
    OleOnDemand ole;
    Win32ShortcutFiles files;
    EXPECT_TRUE(files.writeShortcut(shortcut, "C:\\windows\\notepad.exe"));
    EXPECT_EQ(files.readTarget(shortcut), "C:\\windows\\notepad.exe");
    files.deleteFile(shortcut);
  });
}

}  // namespace
}  // namespace tavo
