#pragma once
// The icon grid as the category store's entry list.
#include <functional>

#include "catalogue/catalogue_services.h"

namespace tavo {

class UiIconList;

class IconGridEntries : public EntryGrid {
 public:
  explicit IconGridEntries(UiIconList& grid) : grid_(grid) {}
  void removeAll() override;
  void append(std::string_view caption, const IconImage& icon) override;
  // Kept as a view: the grid holds no copy of a cached picture before it draws it.
  void appendShared(std::string_view caption, const SharedIcon& icon) override;
  void change(int index, std::string_view caption, const IconImage& icon) override;
  void rename(int index, std::string_view caption) override;
  void remove(int index) override;
  void setMissing(int index, bool missing) override;
  void rearrange(const std::vector<GridPlace>& places) override;

  // Called once, when an append fills the grid's first page (the next item would fall below it).
  void whenPageFilled(std::function<void()> filled) { pageFilled_ = std::move(filled); }

 private:
  void appended();

  UiIconList& grid_;
  std::function<void()> pageFilled_;
};

}  // namespace tavo
