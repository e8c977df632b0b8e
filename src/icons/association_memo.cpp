#include "icons/association_memo.h"

#include "text/gbk_scan.h"

namespace tavo {

std::string AssociationMemo::defaultValue(std::string_view keyPath) {
    std::string key = lowerLetters(keyPath);
    auto found = values_.find(key);
    if (found != values_.end()) return found->second;
    return values_.emplace(std::move(key), registry_.defaultValue(keyPath)).first->second;
}

}  // namespace tavo
