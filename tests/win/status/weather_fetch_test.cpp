#include "status/win32/weather_fetch.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "../../unit/status/weather_page_fixture.h"
#include "loopback_server.h"
#include "platform/win32/wide_text.h"

namespace tavo {
namespace {

using test::httpResponse;
using test::LoopbackServer;
using test::utf8;
using test::weatherPage;
using namespace std::chrono_literals;

constexpr HttpLimits Patient{std::size_t(4) << 20, 10min};

// A run directory with a 天气 folder holding two pictures (their names as their bytes).
class WeatherFolder {
 public:
  WeatherFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    root_ = std::filesystem::path(temp) / (L"tavo-weather-" + std::to_wstring(GetCurrentProcessId()));
    folder_ = weatherPictureFolder(fromWide(root_.wstring()));
    std::filesystem::create_directories(toWide(folder_));
    for (const char* name : {"4.png", "8.png"}) {
      std::ofstream(std::filesystem::path(toWide(folder_ + name)), std::ios::binary) << name;
    }
  }
  ~WeatherFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  const std::string& path() const { return folder_; }

 private:
  std::filesystem::path root_;
  std::string folder_;
};

// What the weather thread delivered; read only after wait().
struct Delivered {
  std::mutex mutex;
  std::vector<WeatherPicture> pictures;
  WeatherFetch::Deliver callback() {
    return [this](WeatherPicture picture) {
      std::lock_guard lock(mutex);
      pictures.push_back(std::move(picture));
    };
  }
};

TEST(WeatherFetch, DeliversThePictureTheLoopbackPageCallsFor) {
  WeatherFolder folder;
  struct Case {
    std::string title;
    const char* picture;
    const char* bytes;
  };
  const Case cases[] = {
      {utf8(u8"小雨转晴"), "4.png", "4.png"},
      {"%E6%99%B4", "8.png", "8.png"},  // 晴, escaped
      {utf8(u8"多云"), "5.png", ""},     // chosen, but the folder lacks it: empty bytes
  };
  for (const Case& c : cases) {
    LoopbackServer server(httpResponse(weatherPage(c.title)));
    Delivered delivered;
    WeatherFetch fetch(server.url("/weather1d/101041100.shtml"), folder.path(),
                       delivered.callback(), Patient);
    fetch.wait();
    ASSERT_EQ(delivered.pictures.size(), 1u) << c.picture;
    EXPECT_EQ(delivered.pictures[0].fileName, c.picture);
    EXPECT_EQ(delivered.pictures[0].bytes, c.bytes);
  }
}

TEST(WeatherFetch, NoPictureWithoutAPageOrItsMarkers) {
  WeatherFolder folder;
  LoopbackServer noMarkers(httpResponse(utf8(u8"<html>晴</html>")));
  LoopbackServer noRow(httpResponse(weatherPage(utf8(u8"雷阵雨"))));
  const std::string urls[] = {
      noMarkers.url("/"),
      noRow.url("/"),
      "http://127.0.0.1:" + std::to_string(LoopbackServer::freePort()) + "/",
  };
  for (const std::string& url : urls) {
    Delivered delivered;
    WeatherFetch fetch(url, folder.path(), delivered.callback(), Patient);
    fetch.wait();
    EXPECT_TRUE(delivered.pictures.empty()) << url;
  }
}

TEST(WeatherFetch, CancelWhileTheServerHangsEndsTheThreadWithoutDelivering) {
  WeatherFolder folder;
  LoopbackServer silent("", LoopbackServer::Behaviour::Silent);
  Delivered delivered;
  WeatherFetch fetch(silent.url("/"), folder.path(), delivered.callback(), Patient);
  silent.waitForRequest();
  fetch.cancel();
  fetch.wait();
  EXPECT_TRUE(delivered.pictures.empty());
}

TEST(WeatherFetch, ACancelledResultIsNeverDelivered) {
  // The page is served at once; whether cancel() comes before or after the download, nothing
  // arrives once it has returned.
  WeatherFolder folder;
  LoopbackServer server(httpResponse(weatherPage(utf8(u8"晴"))));
  Delivered delivered;
  WeatherFetch fetch(server.url("/"), folder.path(), delivered.callback(), Patient);
  fetch.cancel();
  const std::size_t countAtCancel = [&] {
    std::lock_guard lock(delivered.mutex);
    return delivered.pictures.size();
  }();
  fetch.wait();
  EXPECT_EQ(delivered.pictures.size(), countAtCancel);
}

TEST(WeatherFetch, DestroyingAFetchWhileTheServerHangsEndsItsThread) {
  // The destructor cancels and waits for the thread: it returns only because the cancel ends
  // the request that hangs.
  LoopbackServer silent("", LoopbackServer::Behaviour::Silent);
  Delivered delivered;
  {
    WeatherFetch fetch(silent.url("/"), "C:\\", delivered.callback(), Patient);
    silent.waitForRequest();
  }
  EXPECT_TRUE(delivered.pictures.empty());
}

}  // namespace
}  // namespace tavo
