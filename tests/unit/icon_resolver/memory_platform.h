#pragma once
// The platform services of the icon resolver, held in memory: files and folders, the classes
// registry, INI files (read from the stored files' text), environment variables and the
// message pump, each recording how it was used.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "icons/icon_search.h"

namespace tavo::test {

class MemoryPlatform : public ClassesRegistry,
                       public ProfileFiles,
                       public ProcessEnvironment,
                       public FileAccess {
public:
    // Paths compare without letter case, as Windows paths do. A folder's path has no trailing
    // backslash here; the path of a file added below one makes its folders exist.
    void addFile(const std::string& path, Bytes bytes);
    void addFolder(const std::string& path);
    void setRegistry(const std::string& keyPath, const std::string& value);
    void setVariable(const std::string& name, const std::string& value);

    std::string defaultValue(std::string_view keyPath) override;
    std::string value(std::string_view path, std::string_view section,
                      std::string_view key) override;
    std::string variable(std::string_view name) override;
    bool isDirectory(std::string_view path) override;
    bool exists(std::string_view path) override;
    SharedBytes readHead(std::string_view path, std::size_t maxBytes) override;
    bool writeFile(std::string_view path, ByteView bytes) override;

    IconResolverServices services();

    void removeFile(const std::string& path);
    bool hasFile(const std::string& path) const;
    std::vector<std::string> filePaths() const;

    int messagesProcessed = 0;
    int filesWritten = 0;
    std::map<std::string, int> reads;  // readHead calls by lower-case path
    std::map<std::string, int> registryReads;  // defaultValue calls by lower-case key path
    std::size_t largestRead = 0;       // the most bytes one readHead handed out
    std::function<void()> onMessages;  // runs inside the message pump when set

private:
    std::map<std::string, std::shared_ptr<const Bytes>> files_;  // by lower-case path
    std::set<std::string> folders_;
    std::map<std::string, std::string> registry_;
    std::map<std::string, std::string> variables_;
};

}  // namespace tavo::test
