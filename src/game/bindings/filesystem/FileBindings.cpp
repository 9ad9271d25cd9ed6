/*
 * Gives scripts the file helper: blocking reads, reads that run over several frames, copying, MD5
 * caching and the DLC functions. A read over frames is started on the CoroutineProxy and reports
 * through a shared FileRead, with or without a callback. Cache maps arrive as script tables and
 * are translated by ScriptCacheMap for the length of one call. Failures travel as an error string
 * that is empty on success.
 */
#include "game/bindings/Bindings.h"
#include "game/core/CoroutineProxy.h"
#include "game/filesystem/FileHelper.h"
#include "game/filesystem/Md5Cache.h"
#include "game/filesystem/packs/DLCFilesInfo.h"

namespace Game {
namespace {

using Text = std::string;

/// What scripts get of a read that takes frames. It runs by itself, since they have no way to resume a
/// routine.
struct FileRead {
    // Stays false until the routine delivers its result. A failed read also counts as done once
    // its result, with the error in it, arrives.
    bool isDone = false;
    Value result;
};

// The common signature of the read coroutines: the path, what to call with the result, and whether
// to try backups. It lets one template serve text, bytes and lines.
template <class Result>
using Reader = Routine (*)(Text, Delegate<void(const Result&)>, bool);

// Starts the read and returns at once with an object to poll. The caller and the finish callback
// share ownership of that object, so the result still has a place to go if the script drops its
// reference before the read ends.
template <class Result, Reader<Result> Read>
std::shared_ptr<FileRead> ReadWithCallback(const Text& path, Delegate<void(Result)> callback,
                                           bool tryBackups) {
    const auto read = std::make_shared<FileRead>();
    // The shared object is filled before the callback runs, so a callback that looks at it finds
    // isDone true and the result in place.
    const auto finish = [read, callback](const Result& result) {
        *read = {true, Tether::ToValue(result)};
        // ReadAsync passes no callback, so it has to be tested before the call.
        if (callback)
            callback(result);
    };
    CoroutineProxy::Instance()->StartRoutine(Read(path, finish, tryBackups));
    return read;
}

// The polling form: the same read with a null callback, so a script learns of the end only through
// isDone.
template <class Result, Reader<Result> Read>
std::shared_ptr<FileRead> ReadAsync(const Text& path, bool tryBackups) {
    return ReadWithCallback<Result, Read>(path, nullptr, tryBackups);
}

// The error is assigned on success as well, which clears whatever the caller's string held. The
// text is returned in both cases, so the error alone tells a failed read from an empty file.
Text ReadAllText(const Text& path, Text& error, bool tryBackups) {
    ReadTextResult read = FileHelper::ReadAllText(path, tryBackups);
    error = read.error;
    return std::move(read.text);
}

std::optional<std::vector<Text>> ReadAllLines(const Text& path, Text& error, bool tryBackups) {
    ReadLinesResult read = FileHelper::ReadAllLines(path, tryBackups);
    error = read.error;
    // An empty file gives an empty list and a failed read gives no list at all, so the two stay
    // distinct even for a script that ignores the error.
    return error.empty() ? std::optional(std::move(read.lines)) : std::nullopt;
}

void Copy(const Text& srcPath, const Text& dstPath, Text& error, bool tryBackups) {
    error = FileHelper::Copy(srcPath, dstPath, tryBackups);
}

/// Lets a script's table, keyed by path, serve as the cache map for one file.
class ScriptCacheMap {
public:
    // Copies into paths only the two keys that matter to this file, its own path and its cache
    // path, each if the table has a value for it. With an entry for the path alone, paths holds
    // that one key. The table is kept by reference and has to outlive this object.
    ScriptCacheMap(const LuaTable& table, const Text& path)
        : m_table(table), m_cachePath(Md5Cache::PathFor(path)) {
        for (const Text& key : {path, m_cachePath}) {
            if (!table.Get(key).IsNull())
                paths.insert(key);
        }
    }

    // Carries back one change, the removal of the cache path: setting a null value takes the key
    // out of a Lua table. Entries added to paths do not reach the table.
    void WriteBack() const {
        if (!paths.contains(m_cachePath))
            m_table.Set(m_cachePath, Value());
    }

    // Public because FileHelper works on it directly between the constructor and WriteBack.
    FileHelper::CacheMap paths;

private:
    const LuaTable& m_table;
    Text m_cachePath;
};

Text CalcFileMd5WithCacheMap(const Text& path, bool usecache, bool forceFlushCache, LuaTable cacheMap) {
    // Without the cache the script's table is neither read nor changed.
    if (!usecache)
        return FileHelper::CalcFileMd5(path);
    ScriptCacheMap map(cacheMap, path);
    // The literal true stands for usecache, as the false case has already returned.
    const Text md5 = FileHelper::CalcFileMd5WithCacheMap(path, true, forceFlushCache, map.paths);
    // Has to follow the calculation, since it compares against what the helper left in paths.
    map.WriteBack();
    return md5;
}

// The same three steps as above: load the two keys, let the helper change them, then write the
// removal back to the script's table.
void RawDeleteFileMd5CacheWithCacheMap(const Text& path, LuaTable cacheMap) {
    ScriptCacheMap map(cacheMap, path);
    FileHelper::RawDeleteFileMd5CacheWithCacheMap(path, map.paths);
    map.WriteBack();
}

// Each kind of read appears in three forms: blocking, polled under a name ending in Async, and
// with a callback under a name ending in Coroutine. The last two run the same FileHelper routine.
// All of them try backups unless told otherwise. CalcFileMd5WithCacheMap has no defaults, so a
// script passes all four arguments.
void BindFileHelper(Module& module) {
    using F = FileHelper;
    Class<FileHelper>(module, "FileHelper")
        .Constructor()
        .Function("IsBundleFile", [](std::optional<Text> extension) { return F::IsBundleFile(extension); })
        .Function<&F::NeedWebRequest>("NeedWebRequest")
        .Function<&F::IsResourceRequest>("IsResourceRequest")
        .Function<&F::IsRemoteRequest>("IsRemoteRequest")
        .Function<&F::CreateDirectoriesByPath>("CreateDirectoriesByPath")
        .Function("ReadAllTextAsync", ReadAsync<ReadTextResult, F::ReadAllTextCoroutine>, Defaults(true))
        .Function("ReadAllBytesAsync", ReadAsync<ReadBytesResult, F::ReadAllBytesCoroutine>, Defaults(true))
        .Function("ReadAllLinesAsync", ReadAsync<ReadLinesResult, F::ReadAllLinesCoroutine>, Defaults(true))
        .Function("ReadAllTextCoroutine", ReadWithCallback<ReadTextResult, F::ReadAllTextCoroutine>,
                  Defaults(true))
        .Function("ReadAllBytesCoroutine", ReadWithCallback<ReadBytesResult, F::ReadAllBytesCoroutine>,
                  Defaults(true))
        .Function("ReadAllLinesCoroutine", ReadWithCallback<ReadLinesResult, F::ReadAllLinesCoroutine>,
                  Defaults(true))
        .Function("ReadAllText", ReadAllText, Defaults(true))
        .Function("ReadAllLines", ReadAllLines, Defaults(true))
        .Function("Copy", Copy, Defaults(true))
        .Function<&F::RawDeleteFileMd5Cache>("RawDeleteFileMd5Cache")
        .Function("RawDeleteFileMd5CacheWithCacheMap", RawDeleteFileMd5CacheWithCacheMap)
        .Function<&F::RawWriteFileMd5Cache>("RawWriteFileMd5Cache")
        .Function<&F::CalcFileMd5>("CalcFileMd5", Defaults(false, false))
        .Function("CalcFileMd5WithCacheMap", CalcFileMd5WithCacheMap)
        .Function<&F::GenerateRandomURLParam>("GenerateRandomURLParam")
        .Function<&F::DLC_IsDLCReady>("DLC_IsDLCReady")
        .Function<&F::DLC_DownloadDLC>("DLC_DownloadDLC")
        .Function<&F::DLC_SetDLCDownloadMaxSpeed>("DLC_SetDLCDownloadMaxSpeed")
        .Function<&F::DLC_GetDLCDownloadMaxSpeed>("DLC_GetDLCDownloadMaxSpeed")
        .Function<&F::DLC_GetDLCInfo>("DLC_GetDLCInfo")
        .Function<&F::DLC_GetDLCFileCount>("DLC_GetDLCFileCount")
        .Function<&F::DLC_IsInProgress>("DLC_IsInProgress")
        .Function<&F::DLC_MarkDLC>("DLC_MarkDLC")
        .Function<&F::DLC_SetCarrierDataNetworkPremitted>("DLC_SetCarrierDataNetworkPremitted")
        .Function<&F::DLC_GetCarrierDataNetworkPermitted>("DLC_GetCarrierDataNetworkPermitted")
        .Variable<&Md5Cache::Extension, &Md5Cache::SetExtension>("CacheMd5Ext");
}

/// Scripts tell a failed read from an empty file by the nil.
template <class Result, auto Content>
auto UnlessFailed(const Result& read) {
    // The content is copied, as the result is const and may be read again. The copy is made only
    // if the error is empty; otherwise the script gets nil.
    return read.error.empty() ? std::optional(read.*Content) : std::nullopt;
}

/// The types that scripts meet only as results, and that therefore have no place among the game's modules.
void BindResults(Module& engine) {
    // Text is bound directly, so a failed text read shows only in its error, while bytes and lines
    // below turn to nil.
    Record<ReadTextResult>(engine, "ReadTextResult")
        .Variable<&ReadTextResult::text>("text")
        .Variable<&ReadTextResult::error>("error");
    Record<ReadBytesResult>(engine, "ReadBytesResult")
        .Variable("bytes", UnlessFailed<ReadBytesResult, &ReadBytesResult::bytes>)
        .Variable<&ReadBytesResult::error>("error");
    Record<ReadLinesResult>(engine, "ReadLinesResult")
        .Variable("lines", UnlessFailed<ReadLinesResult, &ReadLinesResult::lines>)
        .Variable<&ReadLinesResult::error>("error");
    // Read-only for scripts, since finish is what fills both fields.
    Class<FileRead>(engine, "FileRead")
        .ReadOnly<&FileRead::isDone>("isDone")
        .ReadOnly<&FileRead::result>("result");

    Class<AssetFileInfo>(engine, "AssetFileInfo")
        .ReadOnly<&AssetFileInfo::path>("path")
        .ReadOnly<&AssetFileInfo::realPath>("realPath")
        .ReadOnly<&AssetFileInfo::md5>("md5")
        .ReadOnly<&AssetFileInfo::size>("size");
}

// The helper and DLCFilesInfo go into "Framework.FileSys", while the result types go into
// "Engine".
void Bind(Module& global) {
    Module& module = global.Nested("Framework.FileSys");
    BindFileHelper(module);
    BindResults(global.Nested("Engine"));

    // IsInProgress is bound as a variable like the fields before it, so scripts read it without a
    // call.
    Class<DLCFilesInfo>(module, "DLCFilesInfo")
        .Constructor()
        .Variable<&DLCFilesInfo::dlcName>("dlcName")
        .Variable<&DLCFilesInfo::dlcFiles>("dlcFiles")
        .Variable<&DLCFilesInfo::dlcFilesReady>("dlcFilesReady")
        .Variable<&DLCFilesInfo::allReady>("allReady")
        .Variable<&DLCFilesInfo::totalSize>("totalSize")
        .Variable<&DLCFilesInfo::readySize>("readySize")
        .Variable<&DLCFilesInfo::IsInProgress>("IsInProgress");
}

const Bindings bindings("", Bind);

} // namespace
} // namespace Game
