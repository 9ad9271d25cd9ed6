/*
 * Gives scripts their folders, file access, downloads and sprites. FileOpen and FileWrite swallow
 * an IoError, while GetFileText and md5file let the caller see it. A download runs as a routine
 * that is pumped once a frame and writes to disk only when the whole answer is in;
 * DownloadFileByUrl skips it for a file that is already there. Sprites come from raw pixels on
 * disk, whose size and format the code has to supply, or from the package by name.
 */
#include "game/script/util/FileAccess.h"

#include "base/Log.h"
#include "base/crypto/Hash.h"
#include "base/http/HttpTransfer.h"
#include "base/http/Url.h"
#include "base/io/Files.h"
#include "base/text/Format.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/images/Sprite.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/resources/Texture2D.h"
#include "game/core/CoroutineProxy.h"
#include "game/filesystem/FileHelper.h"
#include "game/script/GameLuaConfig.h"

namespace Game::Util {
namespace {

constexpr char kNewFile[] = R"({"version":"1.0.0"})";
constexpr double kLongestSilence = 60;
constexpr int kRawWidth = 1800;
constexpr int kRawHeight = 840;

bool IsFile(const std::string& path) {
    // The overload with an error code does not throw for a path that cannot be examined; such a
    // path counts as no file.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

// The strings are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
Routine Download(std::string url, std::string savePath, Action callback) {
    HttpTransfer transfer({.url = url, .idleTimeout = kLongestSilence});
    while (transfer.Pump())
        co_await NextFrame();

    const HttpResponse& response = transfer.Response();
    if (!response.Succeeded()) {
        Log::Error(Format("DownloadFileByUrl {0} Error:{1}", UrlWithoutQuery(url), response.error));
    } else if (!response.body.empty()) {
        // Written before the callback runs, so the callback can open the file.
        WriteFile(savePath, response.body);
        if (callback)
            callback();
    }
}

} // namespace

std::string DataPath() {
    return GameLuaConfig::DebugMode ? AppContentPath()
                                    : Application::DataFolder().string() + "/corvidluaframework/";
}

std::string GetRelativePath() {
    return "file://" + AppContentPath();
}

std::string AppContentPath() {
    return Application::PackageFolder().string() + "/";
}

std::string FileOpen(const std::string& path) {
    try {
        // Creates the file only on a definite answer that it is missing. If the check itself
        // fails, the default must not overwrite what may be there, so ReadFile decides.
        if (std::error_code error; !std::filesystem::exists(path, error) && !error)
            WriteFile(path, kNewFile);
        return ReadFile(path);
    } catch (const IoError&) {
        return kNewFile;
    }
}

void FileWrite(const std::string& path, std::optional<std::string_view> data) {
    try {
        if (data)
            WriteFile(path, *data);
    } catch (const IoError&) {
        // Scripts save without guarding the call.
    }
}

std::string GetFileText(const std::string& path) {
    return FileHelper::DecodeText(ReadFile(path));
}

std::string md5file(const std::string& file) {
    try {
        return Md5HexOfFile(file);
    } catch (const IoError& error) {
        throw IoError(Format("md5file() fail, error:{0}", error.what()));
    }
}

void DownloadFileByUrl(const std::string& url, const std::string& savePath, Action callback) {
    if (url.empty())
        return;
    if (!IsFile(savePath))
        CoroutineProxy::Instance()->StartRoutine(Download(url, savePath, std::move(callback)));
    else if (callback)
        callback();
}

Handle<Sprite> CreateSpriteFromFile(const std::string& filePath, bool useAstc) {
    if (!IsFile(filePath))
        return nullptr;
    std::string bytes = ReadFile(filePath);
    const bool hasAstc = Graphics::SupportsAstc();
    Log::Warning(Format("CreateSpriteFromFile supportAstc: {0}", hasAstc));

    const bool isAstc = useAstc && hasAstc;
    const std::string formats =
        Format("TextureFormat: {0}  GraphicsFormat: {1}", isAstc ? "ASTC_6x6" : "RGBA4444",
               isAstc ? "COMPRESSED_RGBA_ASTC_6x6" : "RGBA4");
    // Raw data has to fit this format exactly. ASTC 6x6 takes 300 by 140 blocks of 16 bytes,
    // 672000 in all; RGBA 4444 takes 1800 x 840 x 2 = 3024000. The choice depends on the device as
    // well as on useAstc.
    const auto texture = Asset::Create<Texture2D>(kRawWidth, kRawHeight,
                                                  isAstc ? TextureFormat::ASTC_6x6 : TextureFormat::RGBA4444);
    // The length is logged here because the bytes are moved away below.
    Log::Info(Format("CreateSpriteFromFile 1 {0} data.length:{1}", formats, bytes.size()));
    texture->SetName(std::filesystem::path(filePath).filename());
    texture->LoadRawData(std::move(bytes));
    Log::Info(Format("CreateSpriteFromFile 2 {0} ", formats));
    return Asset::Create<Sprite>(texture, Sprite::Shape());
}

Handle<Sprite> LoadSrite(const std::string& path) {
    const auto sprite = Resources::Load<Sprite>(path);
    if (!sprite)
        Log::Info("Load Sprite path : " + path + "Find null ...");
    return sprite;
}

} // namespace Game::Util
