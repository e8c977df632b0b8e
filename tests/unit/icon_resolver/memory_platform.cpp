#include "memory_platform.h"

#include "catalogue/settings_file.h"
#include "text/gbk_scan.h"

namespace tavo::test {
namespace {

std::string key(std::string_view path) { return lowerLetters(path); }

}  // namespace

void MemoryPlatform::addFile(const std::string& path, Bytes bytes) {
    files_[key(path)] = std::make_shared<const Bytes>(std::move(bytes));
    for (std::size_t slash = path.rfind('\\'); slash != std::string::npos && slash > 0;
         slash = path.rfind('\\', slash - 1)) {
        addFolder(path.substr(0, slash));
    }
}

void MemoryPlatform::addFolder(const std::string& path) { folders_.insert(key(path)); }

void MemoryPlatform::setRegistry(const std::string& keyPath, const std::string& value) {
    registry_[key(keyPath)] = value;
}

void MemoryPlatform::setVariable(const std::string& name, const std::string& value) {
    variables_[key(name)] = value;
}

std::string MemoryPlatform::defaultValue(std::string_view keyPath) {
    ++registryReads[key(keyPath)];
    auto found = registry_.find(key(keyPath));
    return found == registry_.end() ? std::string() : found->second;
}

std::string MemoryPlatform::value(std::string_view path, std::string_view section,
                                  std::string_view iniKey) {
    auto found = files_.find(key(path));
    if (found == files_.end()) return {};
    const Bytes& text = *found->second;
    return iniValue(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                    section, iniKey);
}

std::string MemoryPlatform::variable(std::string_view name) {
    auto found = variables_.find(key(name));
    return found == variables_.end() ? std::string() : found->second;
}

bool MemoryPlatform::isDirectory(std::string_view path) {
    std::string folder = key(path);
    if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    if (folder.size() == 3 && folder.back() == '\\') folder.pop_back();  // a drive's root
    return folders_.count(folder) != 0;
}

bool MemoryPlatform::exists(std::string_view path) {
    if (path.empty() || path.back() == '\\') return false;
    return files_.count(key(path)) != 0 || folders_.count(key(path)) != 0;
}

void MemoryPlatform::removeFile(const std::string& path) { files_.erase(key(path)); }

SharedBytes MemoryPlatform::readHead(std::string_view path, std::size_t maxBytes) {
    ++reads[key(path)];
    auto found = files_.find(key(path));
    if (found == files_.end()) return {};
    const Bytes& file = *found->second;
    std::size_t length = std::min(file.size(), maxBytes);
    largestRead = std::max(largestRead, length);
    // A copy that lives only as long as its holders, as a file mapping's view does: a view kept
    // past its holder reads freed memory, which the sanitizer reports.
    return shareBytes(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length)));
}

bool MemoryPlatform::writeFile(std::string_view path, ByteView bytes) {
    ++filesWritten;
    addFile(std::string(path), Bytes(bytes.begin(), bytes.end()));
    return true;
}

IconResolverServices MemoryPlatform::services() {
    return {*this, *this, *this, *this, [this] {
                ++messagesProcessed;
                if (onMessages) onMessages();
            }};
}

bool MemoryPlatform::hasFile(const std::string& path) const {
    return files_.count(key(path)) != 0;
}

std::vector<std::string> MemoryPlatform::filePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : files_) paths.push_back(path);
    return paths;
}

}  // namespace tavo::test
