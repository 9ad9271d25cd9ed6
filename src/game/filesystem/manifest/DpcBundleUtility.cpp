/*
 * Holds the fixed names of the bundles and of their files, and answers questions about a path by
 * searching them. GetDpcFiles and GetDpcBundleName do the lookups on which the other queries rest.
 * A name outside the lists gives an empty span, false or no value, and differing letter case is
 * enough to put it outside.
 */
#include "game/filesystem/manifest/DpcBundleUtility.h"

#include "base/NeverDestroyed.h"
#include "base/text/Strings.h"

#include <algorithm>

namespace Game::DpcBundleUtility {
namespace {

// Markers list the files in this order.
std::vector<std::string> LanguageFiles() {
    // The list has twenty-two names: this one, ten codes in each of two passes, and the split form
    // of this one at the end.
    std::vector<std::string> files = {"LanguageDPC/language_ZH_TW.dpc"};
    for (const std::string kind : {"", "split_"}) {
        for (const char* code : {"CHS", "DE", "ESP", "FR", "ID", "IT", "JA", "KO", "PT", "RUS"})
            files.push_back("LanguageDPC/language_" + kind + code + ".dpc");
    }
    files.emplace_back("LanguageDPC/language_split_ZH_TW.dpc");
    return files;
}

// The getters return spans, which own nothing, so these vectors must stay in place and unchanged
// as long as a caller holds one.
struct Lists {
    const std::vector<std::string> DPC_BUNDLE_NAMES = {DPC_BUNDLE_NAME, DPC_LANGUAGE_BUNDLE_NAME};
    const std::vector<std::string> DPC_FILES = {"elementdata.dpc", "elementdata_split.dpc"};
    const std::vector<std::string> DPC_LANGUAGE_FILES = LanguageFiles();
};

} // namespace

std::span<const std::string> GetDpcBundleNames() {
    return NeverDestroyed<Lists>().DPC_BUNDLE_NAMES;
}

std::span<const std::string> GetDpcFiles(std::string_view bundleName) {
    if (bundleName == DPC_BUNDLE_NAME)
        return NeverDestroyed<Lists>().DPC_FILES;
    if (bundleName == DPC_LANGUAGE_BUNDLE_NAME)
        return NeverDestroyed<Lists>().DPC_LANGUAGE_FILES;
    return {};
}

bool IsDpcBundle(std::string_view relativePath) {
    return !GetDpcFiles(relativePath).empty();
}

bool IsDpcFile(std::string_view relativePath) {
    // GetDpcBundleName also answers for a bundle itself, so bundles have to be ruled out first.
    return !IsDpcBundle(relativePath) && GetDpcBundleName(relativePath);
}

std::optional<std::string> GetDpcBundleName(std::string_view relativePath) {
    for (const std::string& bundle : GetDpcBundleNames()) {
        if (relativePath == bundle || std::ranges::count(GetDpcFiles(bundle), relativePath))
            return bundle;
    }
    return std::nullopt;
}

std::optional<std::string> GetDpcBundleMarker(std::string_view bundleName) {
    return IsDpcBundle(bundleName) ? std::optional(std::string(bundleName) + ".extracted") : std::nullopt;
}

std::optional<std::string> GetDpcAssetPath(std::string_view relativePath) {
    if (!IsDpcFile(relativePath))
        return std::nullopt;
    // "LanguageDPC/language_DE.dpc" becomes
    // "assets/__dpcbundle/languagedpc/language_de.dpc.bytes". Only the result is lowered; the path
    // passed in must match the list exactly.
    return DPC_ASSET_ROOT + ToLower(relativePath) + ".bytes";
}

} // namespace Game::DpcBundleUtility
