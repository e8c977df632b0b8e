#pragma once
// The icon grid as the category store's entry list.
#include "catalogue/catalogue_services.h"

namespace tavo {

class UiIconList;

class IconGridEntries : public EntryGrid {
 public:
  explicit IconGridEntries(UiIconList& grid) : grid_(grid) {}
  void removeAll() override;
  void append(std::string_view caption, const IconImage& icon) override;
  void change(int index, std::string_view caption, const IconImage& icon) override;
  void rename(int index, std::string_view caption) override;
  void remove(int index) override;

 private:
  UiIconList& grid_;
};

}  // namespace tavo
