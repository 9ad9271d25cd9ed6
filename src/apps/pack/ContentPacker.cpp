/*
 * Packs a source folder into the files of an installed package and those of an update server.
 * Everything is built in memory: tables, scripts and assets are handed to one ServerFolder, which
 * is then finished into a set of files, and the package is made separately. The package comes
 * before the server's extras, because they take over its AppNo. Writing the output is the last
 * step that can fail on the source's account, so errors in the source surface before it.
 */
#include "apps/pack/ContentPacker.h"

#include "apps/pack/BundlePlan.h"
#include "apps/pack/OutputFolder.h"
#include "apps/pack/References.h"
#include "apps/pack/ServerFolder.h"
#include "apps/pack/SourceFolder.h"
#include "apps/pack/TablePacker.h"
#include "base/http/Url.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "base/text/NumberText.h"
#include "base/text/Strings.h"
#include "game/filesystem/ResourcePaths.h"
#include "runtime/coreengine/PoolCompiler.h"
#include "runtime/tether/LuaState.h"

namespace Pack {
namespace {

using namespace Base;
using Paths = Game::ResourcePaths;

// Where the script host looks, below the data folder, once it has put ".lua" in place of ".bytes".
constexpr char kGameScripts[] = "assets/_luabuild/lua/x64/lua/";
constexpr char kBaseScript[] = "assets/_luabuild/tether/x64/tether/lua/tether.bytes";

std::string WithExtension(const std::string& name, const char* extension) {
    return std::filesystem::path(name).replace_extension(extension);
}

// The update client fetches over HTTP only, so another scheme or a port out of range would pack a game that
// can never update.
bool IsServerAddress(const std::string& url) {
    const std::optional<std::string> origin = UrlOrigin(url);
    // A query or fragment is refused because the address serves as a root to which names are
    // joined.
    if (!origin || !(url.starts_with("http://") || url.starts_with("https://")) ||
        url.find_first_of("?#") != url.npos)
        return false;
    const std::string_view host = std::string_view(*origin).substr(origin->find("://") + 3);
    const std::size_t colon = host.rfind(':');
    if (colon == host.npos || host.find(']', colon) != host.npos)
        return true;
    const std::string_view port = host.substr(colon + 1);
    const std::optional<std::int64_t> number = TryParse<std::int64_t>(port);
    // The range refuses 0 and 65536, and the test for digits refuses anything with a sign, such as
    // +80.
    return number && *number >= 1 && *number <= 65535 && port.find_first_not_of("0123456789") == port.npos;
}

void CheckOptions(const ContentOptions& options) {
    const std::string& url = options.serverUrl;
    if (!IsServerAddress(url))
        throw ArgumentError(Format("\"{0}\" is no address of a folder, such as http://127.0.0.1:8090/", url));
    // The command line turns any larger number into the largest.
    if (options.buildNo < 1 || options.buildNo == INT64_MAX)
        throw ArgumentError("the build number must be at least 1, and fit 63 bits");
    if (options.output.empty())
        throw ArgumentError("the output folder has no name");
}

// scripts/Main/Init.lua becomes assets/_luabuild/lua/x64/lua/main/init.bytes in the first bundle.
// Files of other kinds are left out. The second bundle holds only the base script, which comes
// from the script runtime and not from the source.
void AddScripts(const SourceFolder& source, ServerFolder& server) {
    std::vector<ZipEntry> scripts;
    for (const auto& [name, file] : source.FilesIn("scripts/")) {
        if (name.ends_with(".lua"))
            scripts.push_back({kGameScripts + ToLower(WithExtension(name, ".bytes")), ReadFile(file)});
    }
    server.AddBundle(std::string(Paths::RELEASE_BUNDLE_LIST[0]), scripts);
    server.AddBundle(std::string(Paths::RELEASE_BUNDLE_LIST[1]),
                     {{kBaseScript, std::string(Tether::LuaState::BaseScript())}});
}

void AddTables(const SourceFolder& source, ServerFolder& server) {
    // The empty pools go in first so that a table of the source can replace them:
    // tables/elementdata.json takes the place of the empty elementdata.dpc.
    FileBytes pools;
    // The game opens these three whatever it is.
    for (const char* name : {"elementdata.dpc", "elementdata_split.dpc", "aquamapinfo.dpc"})
        pools[name] = CoreEngine::CompilePool("{}");
    for (const auto& [name, file] : source.FilesIn("tables/")) {
        if (name.ends_with(".json"))
            pools[WithExtension(name, ".dpc")] = PackTables(file);
    }
    server.AddPools(std::move(pools));
}

// Writes two text resources along with the bundles. The asset map has a line such as
// Assets/UI/a.png|bundles/b_assets_ui.plinth3d for each asset; the dependency map has the bundle's
// name followed by those it needs, all parted by bars. A bundle that needs no other gets no line
// there. Both follow the sorted order of the plan, which keeps the bytes the same from run to run.
void AddAssets(const BundlePlan& plan, ServerFolder& server) {
    std::string assetMap;
    std::string dependencyMap;
    for (const auto& [name, bundle] : plan.bundles) {
        server.AddBundle(name, bundle.assets, bundle.pack);
        for (const ZipEntry& asset : bundle.assets)
            assetMap += asset.name + '|' + name + '\n';
        const std::vector dependencies(bundle.dependencies.begin(), bundle.dependencies.end());
        if (!dependencies.empty())
            dependencyMap += name + '|' + Join(dependencies, "|") + '\n';
    }
    server.AddResource(Paths::IN_BUNDLE_ASSETS_MAP, assetMap);
    server.AddResource(Paths::BUNDLE_DEPENDENCY, dependencyMap);
}

FileBytes ReadFolder(const SourceFolder& source, std::string_view folder) {
    FileBytes files;
    for (const auto& [name, file] : source.FilesIn(folder))
        files[name] = ReadFile(file);
    return files;
}

FileBytes MakePackage(const SourceFolder& source, const std::string& serverUrl) {
    FileBytes package = ReadFolder(source, "package/");
    // Only the source's own files are checked, before the generated ones join them.
    for (const auto& [name, bytes] : package)
        CheckSyntax("package/" + name, bytes);
    // A number in the source wins; without the file it is 1.
    const std::string& appNo = package.try_emplace("Config/AppNo.txt", "1").first->second;
    if (!TryParse<std::int64_t>(appNo))
        throw FormatError("package/Config/AppNo.txt holds no number");

    // The address ends up inside an XML attribute, where a bare ampersand would make the file
    // malformed.
    const std::string address = ReplaceAll(EscapeUrl(JoinUrl(serverUrl, "")), "&", "&amp;");
    package["Config/update_platform.txt"] = "default";
    package["Config/update_allplatform.xml"] = Format("<all_platform_config>\n"
                                                      "    <default remote_ip=\"{0}\" remote_root=\"{0}\"/>\n"
                                                      "</all_platform_config>\n",
                                                      address);
    package["Config/BuildNo.txt"] = "1";
    package[Paths::FILES_MD5] = package[Paths::FILES_MD5_V2] = "";
    // Apart from AppNo.txt, the entries above are assigned outright, so they replace files of the
    // same name from the source. The package therefore has build 1 and empty manifests whatever
    // the source holds.
    return package;
}

/// What a server offers beside the resources. The source's own files replace the defaults.
FileBytes MakeServerExtras(const SourceFolder& source, const std::string& appNo) {
    // The source's files have to be read first, since try_emplace keeps what is already there.
    FileBytes extras = ReadFolder(source, "server/");
    extras.try_emplace(Paths::APP_NO, appNo);
    extras.try_emplace(Paths::ServerConfigName(Paths::RENEW_FILE), "");
    extras.try_emplace(Paths::ServerConfigName(Paths::BATCH_DOWNLOAD_CONFIG_FILE), "-1");
    return extras;
}

} // namespace

std::vector<std::string> PackContent(const ContentOptions& options) {
    CheckOptions(options);
    const SourceFolder source(options.source);
    source.CheckApartFrom(options.output);

    BundlePlan plan = PlanBundles(source);
    ServerFolder server;
    AddTables(source, server);
    AddScripts(source, server);
    AddAssets(plan, server);
    // Finish gives the collected files away, so every resource must have been added by now.
    FileBytes serverFiles = std::move(server).Finish(options.buildNo);
    const FileBytes package = MakePackage(source, options.serverUrl);
    // merge keeps the entry that exists, so a file under server/ in the source cannot replace a
    // generated resource, manifest or build number.
    serverFiles.merge(MakeServerExtras(source, package.at("Config/AppNo.txt")));

    WriteOutputFolder(options.output, package, serverFiles);
    if (options.serverUrl.find("localhost") != std::string::npos)
        plan.warnings.emplace_back("the game never asks a server named localhost; use 127.0.0.1");
    // A member of a local is not moved on return by itself, hence the explicit move.
    return std::move(plan.warnings);
}

} // namespace Pack
