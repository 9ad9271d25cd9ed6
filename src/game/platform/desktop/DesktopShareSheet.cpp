/*
 * Logs each share request and answers it with NotShared.
 */
#include "game/platform/desktop/DesktopShareSheet.h"

#include "base/text/Format.h"
#include "engine/scene/routines/MainThread.h"
#include "game/core/log/CLogger.h"

namespace Game {

void DesktopShareSheet::Share(const Content& content, ShareResultCallback callback) {
    CLogger::Log(Format("[DesktopShareSheet] Share \"{0}\" {1}", content.title, content.file));
    // Posted to the main thread, not called from inside Share.
    MainThread::Post([callback] { callback(ShareResult::NotShared, ""); });
}

} // namespace Game
