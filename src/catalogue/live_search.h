#pragma once
// The search box's live side: as the user types, the grid shows the loaded category's entries
// that match, best first, without reading the disk or looking icons up again; Enter runs the
// keyboard's selection or the first match of the text in the box right now; Escape clears the
// filter. The "搜索" button keeps its own behaviour (CatalogueCommands::searchCategory).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/category_store.h"
#include "catalogue/live_filter.h"
#include "catalogue/remembered_targets.h"
#include "catalogue/run_history.h"

namespace tavo {

// The text the search box starts with; it stands for no search until the user types.
inline constexpr char SearchPrompt[] = "请输入要搜索的内容";
// The most UTF-16 units the search box holds: far more than any name or path, and few enough
// that a keystroke's filter stays within a frame.
inline constexpr std::size_t SearchTextLimit = 1024;

// The grid as the live search sees it: items are 1-based indexes of the current category.
class SearchGrid {
 public:
  virtual ~SearchGrid() = default;
  virtual void showOnly(const std::vector<int>& items) = 0;
  virtual void showAll() = 0;
  // The same as showOnly for the same text over changed entries: the keyboard's selection and
  // the scroll stay where they can.
  virtual void showAgain(const std::vector<int>& items) { showOnly(items); }
  virtual bool filtered() = 0;
  virtual int keyboardSelection() = 0;
  // The item in the first shown cell, 0 when none is shown.
  virtual int firstShown() = 0;
};

class LiveSearch {
 public:
  // currentCategory is the launcher's field, read on every change of the text.
  LiveSearch(const std::int32_t& currentCategory, const CategoryStore& store,
             const RememberedTargets& targets, const RunHistory& runs, SearchGrid& grid)
      : currentCategory_(currentCategory),
        store_(store),
        targets_(targets),
        runs_(runs),
        grid_(grid) {}

  // The box now holds text, changed by the user: the grid shows its matches, ordered as
  // MatchStanding says (all entries in the category's order for an empty text or the prompt).
  void textChanged(std::string_view text);
  // The category's entries changed under a shown filter (its folder changed on disk): the
  // grid shows the text's matches among them, keeping its selection where it still shows.
  void entriesChanged();
  // The entry Enter runs while the box holds text: the keyboard's selection, else the first
  // match of that very text (filtered afresh if the grid still shows an older text's
  // matches); 0 for none.
  int entryToRun(std::string_view text);
  // Escape: shows the whole category again. False when there was no filter to clear.
  bool clear();
  // The text the grid's view was made for ("" for the whole category).
  const std::string& shownText() const { return shownText_; }

 private:
  // The matches of text, entries whose target is gone after the others.
  std::vector<int> matches(std::string_view text);

  const std::int32_t& currentCategory_;
  const CategoryStore& store_;
  const RememberedTargets& targets_;
  const RunHistory& runs_;
  SearchGrid& grid_;
  LiveFilter filter_;
  std::string shownText_;
};

}  // namespace tavo
