#include "icons/shared_bytes.h"

namespace tavo {

SharedBytes shareBytes(Bytes bytes) {
    auto owner = std::make_shared<const Bytes>(std::move(bytes));
    ByteView view(*owner);
    return {std::move(owner), view};
}

}  // namespace tavo
