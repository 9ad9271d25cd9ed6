#pragma once

#include "base/Delegate.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/routines/Routine.h"
#include "game/core/Prelude.h"

namespace Game {

/// Fetches a text for a callback.
class AsyncBufferDownload : public Behaviour {
public:
    /// The result (see RequestResult) and the body, which is "" unless it is a success.
    using Callback = Delegate<void(int, std::string)>;

    void DownLoadBuffer(const std::string& url, Callback callBack);

private:
    static Routine Download(Handle<AsyncBufferDownload> self, std::string url, Callback callBack);
};

/// Reads the screen into a texture at the end of the frame, for the whole program.
class AsyncScreenShot : public Behaviour {
public:
    /// Made on first use, on an object kept across scenes.
    static Handle<AsyncScreenShot> GetInstance();

    void GetScreenShotAsync(Delegate<void(Handle<Texture2D>)> callback);

private:
    static Routine Capture(Handle<AsyncScreenShot> self, Delegate<void(Handle<Texture2D>)> callback);
};

} // namespace Game
