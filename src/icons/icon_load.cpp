#include "icons/icon_load.h"

namespace tavo {
namespace {

IconResolverServices withRegistry(const IconResolverServices& services,
                                  ClassesRegistry& registry) {
    return {registry, services.profiles, services.environment, services.files,
            services.processMessages};
}

}  // namespace

IconLoad::IconLoad(const IconResolverServices& services)
    : memo_(services.registry), resolver_(withRegistry(services, memo_)) {}

}  // namespace tavo
