/*
 * Finds this platform's resource server in the packaged XML configuration and lets a later
 * content-delivery answer replace it. The platform name read from one file selects an element in
 * the other, whose attributes become the address and root. A failed read or parse, an absent entry
 * or an empty attribute ends in a logged reason and no value.
 */
#include "game/filesystem/screen/PlatformUpdateConfig.h"

#include "base/Log.h"
#include "base/http/Url.h"
#include "base/text/Strings.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/ResourcePaths.h"

#include <pugixml.hpp>

namespace Game {
namespace {

// An unreadable file selects "default"; whitespace is trimmed because the name is compared
// exactly.
std::string PlatformType() {
    const auto [text, error] = FileHelper::ReadAllText(ResourcePaths::UPDATE_CONFIG_PLATFORM_TYPE_FILEPATH);
    return error.empty() ? std::string(Trim(text)) : "default";
}

/// Collects the backups on the way.
pugi::xml_node FindEntry(const pugi::xml_document& document, const std::string& platform,
                         std::vector<std::string>& backups) {
    // Document order matters: the walk stops at the matching entry, so a backup list placed after
    // it is not collected.
    for (const pugi::xml_node child : document.child("all_platform_config")) {
        if (child.name() == std::string_view("remote_backups")) {
            for (const pugi::xpath_node& pair : child.select_nodes("*")) {
                // Both values are appended even when an attribute is absent, which pugixml reads
                // as empty text, so addresses stay at even indexes and their backups at odd ones.
                backups.emplace_back(pair.node().attribute("remote_ip").value());
                backups.emplace_back(pair.node().attribute("backup_ip").value());
            }
        } else if (child.type() == pugi::node_element && child.name() == platform) {
            return child;
        }
    }
    return {};
}

} // namespace

std::optional<PlatformUpdateConfig> PlatformUpdateConfig::CreateFromConfig(bool Obb) {
    const auto refuse = [](const std::string& reason) {
        Log::Info("Error:UpdateConfig " + reason);
        return std::nullopt;
    };
    const auto [text, error] = FileHelper::ReadAllText(ResourcePaths::UPDATE_CONFIG_ALLPLATFORM_FILEPATH);
    if (!error.empty())
        return refuse("Read Asset Config:" + error);
    pugi::xml_document document;
    if (const auto parsed = document.load_string(text.c_str()); !parsed)
        return refuse(std::string("Read Asset Config:") + parsed.description());

    PlatformUpdateConfig config;
    // With Obb set, the type "default" looks for "default-obb" and does not fall back to the plain
    // entry.
    const auto entry =
        FindEntry(document, PlatformType() + (Obb ? "-obb" : ""), config.Resource_Update_Backups);
    if (!entry)
        return refuse("not find platform_type error");
    const std::string_view address = entry.attribute("remote_ip").value();
    const std::string_view root = entry.attribute("remote_root").value();
    if (address.empty() || root.empty())
        return refuse("read all_platform_config error");

    config.Resource_Update_RemoteIP = ReplaceAll(address, "\"", "");
    config.Resource_Update_RemoteRoot = ReplaceAll(root, "\"", "");
    Log::Info(std::string("UpdateLoadConfig:") + entry.name());
    Log::Info("RemoteIP:" + config.Resource_Update_RemoteIP);
    Log::Info("RemoteRoot:" + config.Resource_Update_RemoteRoot);
    return config;
}

// Both outputs change together or not at all: a nonzero code or an address without an origin
// leaves them as they were.
void ApplyCdnAnswer(int code, const std::string& url, std::string& remoteIp, std::string& remoteRoot) {
    const auto origin = UrlOrigin(url);
    if (code != 0 || !origin)
        return;
    Log::Info("xoxo Debug REMOTE_ROOT " + url);
    remoteIp = *origin;
    remoteRoot = url;
}

} // namespace Game
