#include "catalogue/background_change.h"

#include <gtest/gtest.h>

#include <map>

namespace tavo {
namespace {

TEST(BackgroundChange, OnlyPicturesAreShownAndOnlyShownPicturesSaved) {
  const std::map<std::string, std::string, std::less<>> disk = {
      {"C:\\sky.png", "PICTURE sky"}, {"C:\\tool.exe", "MZ"}, {"C:\\empty.png", ""},
      {"C:\\huge.png", "PICTURE beyond the size"}};
  struct Case {
    std::string chosen;
    bool saveWorks;
    BackgroundChange outcome;
    std::string shown, saved;
  };
  const Case cases[] = {
      {"C:\\sky.png", true, BackgroundChange::Shown, "PICTURE sky", "C:\\sky.png"},
      {"C:\\sky.png", false, BackgroundChange::ShownNotSaved, "PICTURE sky", ""},
      {"C:\\tool.exe", true, BackgroundChange::NotAPicture, "", ""},
      {"C:\\huge.png", true, BackgroundChange::TooLarge, "", ""},  // said so, never read
      {"C:\\empty.png", true, BackgroundChange::Unchanged, "", ""},
      {"C:\\missing.png", true, BackgroundChange::Unchanged, "", ""},
      {"", true, BackgroundChange::Unchanged, "", ""},  // cancelled
  };
  for (const Case& c : cases) {
    std::string shown, saved;
    BackgroundServices services;
    services.readFile = [&](std::string_view path) {
      auto found = disk.find(path);
      return found == disk.end() ? std::string() : found->second;
    };
    services.tooLarge = [](std::string_view path) { return path == "C:\\huge.png"; };
    services.isPicture = [](std::string_view bytes) { return bytes.starts_with("PICTURE"); };
    services.show = [&](std::string bytes) { shown = std::move(bytes); };
    services.savePath = [&](std::string_view path) {
      if (c.saveWorks) saved = path;
      return c.saveWorks;
    };
    EXPECT_EQ(changeBackground(c.chosen, services), c.outcome) << c.chosen;
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(saved, c.saved);
  }
}

}  // namespace
}  // namespace tavo
