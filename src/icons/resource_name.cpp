#include "icons/resource_name.h"

#include <array>
#include <utility>

#include "text/gb18030.h"

namespace tavo {
namespace {

std::u16string codeUnits(ByteView utf16) {
    std::u16string units;
    units.reserve(utf16.size() / 2);
    for (std::size_t i = 0; i + 1 < utf16.size(); i += 2) {
        units.push_back(static_cast<char16_t>(utf16[i] | utf16[i + 1] << 8));
    }
    return units;
}

constexpr std::array<std::pair<std::uint16_t, const char*>, 18> kTypeNames{{
    {1, "光标"},          {2, "位图"},     {3, "图标"},     {4, "菜单"},
    {5, "对话框"},        {6, "字符串"},   {7, "字体目录"}, {8, "字体"},
    {9, "加速键"},        {10, "未格式资源"}, {11, "消息表"}, {12, "光标组"},
    {14, "图标组"},       {16, "版本信息"}, {23, "HTML"},   {24, "风格加载"},
    {240, "对话框数据"},  {241, "工具栏"},
}};

}  // namespace

std::string resourceNameText(const ResourceName& name) {
    if (name.named) return utf16ToGb(codeUnits(name.utf16));
    return std::to_string(name.number);
}

std::string typeNameOf(const ResourceName& name) {
    if (!name.named) {
        for (const auto& [number, text] : kTypeNames) {
            if (number == name.number) return text;
        }
    }
    return resourceNameText(name);
}

std::optional<std::uint16_t> typeNumberNamed(std::string_view text) {
    for (const auto& [number, name] : kTypeNames) {
        if (text == name) return number;
    }
    // Decimal as std::to_string writes it: no sign, no leading zero, and no number of the table.
    if (text.empty() || text.size() > 5 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (value > 0xFFFF) return std::nullopt;
    for (const auto& entry : kTypeNames) {
        if (entry.first == value) return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

bool NameBudget::spend(const ResourceName& name) {
    if (!name.named) return true;
    if (name.utf16.size() > remaining_) return false;
    remaining_ -= name.utf16.size();
    return true;
}

std::string NameBudget::text(const ResourceName& name) {
    if (name.named && !spend(name)) return {};
    return resourceNameText(name);
}

std::string NameBudget::typeText(const ResourceName& name) {
    if (name.named && !spend(name)) return {};
    return typeNameOf(name);
}

}  // namespace tavo
