#include "base/http/HttpResponse.h"

#include "base/text/NumberText.h"
#include "base/text/Strings.h"

namespace Base {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    return FindHeader(headers, name);
}

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name))
            return value;
    }
    return std::nullopt;
}

bool IsContentRangeFrom(std::string_view value, std::int64_t start, std::int64_t total) {
    constexpr std::string_view kUnit = "bytes ";
    if (!EqualsIgnoreCase(value.substr(0, kUnit.size()), kUnit))
        return false;
    value.remove_prefix(kUnit.size());
    const std::size_t dash = value.find('-');
    const std::size_t slash = value.find('/', dash);
    if (slash == value.npos)
        return false;
    const auto last = TryParse<std::int64_t>(value.substr(dash + 1, slash - dash - 1));
    return TryParse<std::int64_t>(value.substr(0, dash)) == start &&
           TryParse<std::int64_t>(value.substr(slash + 1)) == total && last && start <= *last &&
           *last < total;
}

HttpHeaders::value_type RangeFrom(std::int64_t start) {
    return {"Range", "bytes=" + std::to_string(start) + "-"};
}

} // namespace Base
