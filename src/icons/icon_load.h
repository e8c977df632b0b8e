#pragma once
// The icon resolver for one load of a category: made when the load starts and dropped when it
// ends. Its registry answers come from one AssociationMemo, so the association keys that every
// program of the load shares are asked once per load; each path's files are still read afresh.
#include <string_view>

#include "icons/association_memo.h"
#include "icons/icon_resolver.h"

namespace tavo {

class IconLoad {
public:
    explicit IconLoad(const IconResolverServices& services);
    IconLoad(const IconLoad&) = delete;
    IconLoad& operator=(const IconLoad&) = delete;

    IconImage resolve(std::string_view path, int pixels = kGridIconPixels) {
        return resolver_.resolve(path, pixels);
    }
    IconResolver& resolver() { return resolver_; }

private:
    AssociationMemo memo_;
    IconResolver resolver_;
};

}  // namespace tavo
