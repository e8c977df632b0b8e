#pragma once
// The registry's answers for one load of a category. The icons of a folder's programs all ask
// the same few keys (".exe\", "exefile\DefaultIcon\"); under Wine each key costs a few round
// trips to the server, more than the rest of a program's search. Within one load each key is
// asked once; the next load makes a new memo and asks the registry afresh, so an association
// changed between loads is seen at the next one. Files are not remembered here.
#include <map>
#include <string>
#include <string_view>

#include "platform/classes_registry.h"

namespace tavo {

class AssociationMemo : public ClassesRegistry {
public:
    explicit AssociationMemo(ClassesRegistry& registry) : registry_(registry) {}

    std::string defaultValue(std::string_view keyPath) override;

private:
    ClassesRegistry& registry_;
    // By key path in lower case: registry keys compare without letter case.
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tavo
