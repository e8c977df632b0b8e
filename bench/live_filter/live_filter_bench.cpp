// What one keystroke costs the live filter over a category of 5,000 entries: the search keys
// are prepared once (measured apart), then every keystroke matches all of them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/live_filter.h"
#include "catalogue/live_search.h"

namespace tavo {
namespace {

constexpr int EntryCount = 5000;

const char* const Words[] = {
    "微信", "腾讯", "音乐", "银行", "重庆", "长沙", "网易", "云", "视频", "播放器", "浏览器",
    "助手", "管理", "工具", "游戏", "记事本", "输入法", "行情", "快乐", "长城", "Office",
    "Word", "Excel", "Visual", "Studio", "Chrome", "QQ", "Steam", "Adobe", "Photoshop",
    "Notepad++", "7-Zip", "WinRAR", "钉钉", "飞书", "百度网盘", "迅雷", "酷狗", "爱奇艺"};
const char* const Folders[] = {"Tencent", "NetEase", "Microsoft Office", "Google", "Adobe",
                               "Tools", "Games", "Common Files"};

struct Corpus {
  std::vector<std::string> shortcuts;
  std::vector<std::string> targets;
};

// Captions of two or three words and a number, targets under Program Files; the same every run.
Corpus makeCorpus() {
  Corpus corpus;
  std::uint32_t state = 12345;
  auto next = [&state](std::size_t n) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  constexpr std::size_t words = std::size(Words), folders = std::size(Folders);
  for (int i = 0; i < EntryCount; ++i) {
    std::string caption = std::string(Words[next(words)]) + Words[next(words)];
    if (next(2) == 0) caption += Words[next(words)];
    caption += " " + std::to_string(i);
    corpus.shortcuts.push_back(R"(C:\Tavo\常用\)" + caption + ".lnk");
    corpus.targets.push_back(std::string(R"(C:\Program Files\)") + Folders[next(folders)] +
                             R"(\app)" + std::to_string(i) + ".exe");
  }
  return corpus;
}

// "weixin" repeated to the most the search box holds: longer than any caption can be spelled.
std::string textAtTheLimit() {
  std::string text;
  while (text.size() < SearchTextLimit) text += "weixin";
  return text.substr(0, SearchTextLimit);
}

// Typing "weixin" letter by letter, a text that matches nothing, and one at the search box's
// limit (as a paste leaves it).
void BM_KeystrokeOver5000Entries(benchmark::State& state) {
  const Corpus corpus = makeCorpus();
  const std::string typed[] = {"w", "we", "wei", "weix", "weixi", "weixin", "zzzz",
                               textAtTheLimit()};
  const std::string& text = typed[state.range(0)];
  LiveFilter filter;
  filter.order(corpus.shortcuts, corpus.targets, "");  // keys prepared before timing
  std::size_t shown = 0;
  for (auto _ : state) {
    shown = filter.order(corpus.shortcuts, corpus.targets, text).size();
    benchmark::DoNotOptimize(shown);
  }
  const std::string name = text.size() > 16 ? std::to_string(text.size()) + " letters" : text;
  state.SetLabel(name + ": " + std::to_string(shown) + " shown");
}
BENCHMARK(BM_KeystrokeOver5000Entries)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// Preparing the keys of 5,000 entries: paid once a load, not a keystroke.
void BM_PrepareKeysOf5000Entries(benchmark::State& state) {
  const Corpus corpus = makeCorpus();
  for (auto _ : state) {
    LiveFilter filter;
    benchmark::DoNotOptimize(filter.order(corpus.shortcuts, corpus.targets, "").size());
  }
}
BENCHMARK(BM_PrepareKeysOf5000Entries)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavo

BENCHMARK_MAIN();
