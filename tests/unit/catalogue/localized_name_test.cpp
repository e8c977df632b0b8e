#include "catalogue/localized_name.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(StringResource, TheAtModuleCommaMinusIdForm) {
  struct Case {
    const char* value;
    std::optional<StringResource> parsed;
  };
  const Case cases[] = {
      {"@%SystemRoot%\\system32\\shell32.dll,-21787", {{"%SystemRoot%\\system32\\shell32.dll", 21787}}},
      {"@shell32.dll,-22051;v2", {{"shell32.dll", 22051}}},
      {"@C:\\a,b\\工具.dll,-7", {{"C:\\a,b\\工具.dll", 7}}},  // the last comma ends the module
      {"@x.dll,-65535", {{"x.dll", 65535}}},
      {"@x.dll,-65536", std::nullopt},  // string ids have 16 bits
      {"@x.dll,-99999999999999999999", std::nullopt},
      {"@x.dll,21787", std::nullopt},   // an index, not a resource id
      {"@x.dll,-", std::nullopt},
      {"@x.dll,-12a", std::nullopt},
      {"@x.dll", std::nullopt},
      {"@,-5", std::nullopt},
      {"@", std::nullopt},
      {"x.dll,-5", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseStringResource(c.value), c.parsed) << c.value;
}

TEST(LocalizedName, PlainTextAsItIsAResourceThroughTheLoaderElseNothing) {
  std::vector<StringResource> asked;
  const StringLoader load = [&asked](const StringResource& r) {
    asked.push_back(r);
    return r.id == 21787 ? std::string("附件") : std::string();
  };
  EXPECT_EQ(localizedName("记事本", load), "记事本");
  EXPECT_EQ(localizedName("@shell32.dll,-21787", load), "附件");
  EXPECT_EQ(localizedName("@shell32.dll,-404", load), "");     // the string does not load
  EXPECT_EQ(localizedName("@shell32.dll,21787", load), "");    // malformed: never loaded
  EXPECT_EQ(localizedName("", load), "");
  EXPECT_EQ(localizedName("@shell32.dll,-21787", nullptr), "");
  EXPECT_EQ(asked, (std::vector<StringResource>{{"shell32.dll", 21787}, {"shell32.dll", 404}}));
}

}  // namespace
}  // namespace tavo
