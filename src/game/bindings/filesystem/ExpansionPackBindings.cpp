/*
 * Gives scripts the functions that download and query expansion packs, together with the record
 * that describes a finished download.
 */
#include "game/bindings/Bindings.h"
#include "game/filesystem/packs/ExpansionPackUtil.h"

namespace Game {
namespace {

using Util = ExpansionPackUtil;
using End = ExpansionPackSystem::DownloadEndEventArgs;

// The record and the class go into different nested modules, which is why Bind starts from the
// module above both.
void Bind(Module& global) {
    Record<End>(global.Nested("Engine"), "DownloadEndEventArgs")
        .Variable<&End::id>("id")
        .Variable<&End::bSucceeded>("bSucceeded")
        .Variable<&End::errorCode>("errorCode");

    // OnDownloadedCallback accepts a sender as its first argument and drops it, as Util needs only
    // the download's result.
    Class<Util>(global.Nested("Framework.FileSys"), "ExpansionPackUtil")
        .Constructor()
        .Function<&Util::Init>("Init")
        .Function("OnDownloadedCallback",
                  [](const Value& /*sender*/, End e) { Util::OnDownloadedCallback(e); })
        .Function<&Util::SetPackInfo>("SetPackInfo")
        .Function<&Util::StartDownload>("StartDownload")
        .Function<&Util::PauseAllTask>("PauseAllTask")
        .Function<&Util::IsPackInstalled>("IsPackInstalled")
        .Function<&Util::GetDownloadingInfo>("GetDownloadingInfo")
        .Function<&Util::GetDownloadingProgress>("GetDownloadingProgress");
}

const Bindings bindings("", Bind);

} // namespace
} // namespace Game
