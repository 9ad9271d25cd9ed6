#pragma once

#include "engine/graphics/resources/Image.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/routines/Routine.h"
#include "game/core/Prelude.h"

namespace Game {

/// Shows the picture at an address in the image of its own object, keeping a copy in the data folder's
/// "DownloadImage" under the address's file name, which later calls show without asking the network. Only
/// an answer with a 2xx status that is a picture is shown or kept. Each call replaces the one before, whose
/// download, if still under way, is dropped.
class WebRequestImage : public Behaviour {
public:
    static void Describe(TypeBuilder<WebRequestImage>& type);

    static std::filesystem::path Folder();
    /// The file for an address: its last piece, cut at the first and second dot; none for a name that could
    /// leave the folder.
    static std::optional<std::filesystem::path> FileFor(const std::string& url);

    void DownLoadSprite(const std::string& url);

    bool isSaveLocally = true;
    int width = 976;
    int high = 684;

private:
    void OnApplicationQuit() override { StopAllRoutines(); }

    void Show(const Image& picture);
    static Routine Download(Handle<WebRequestImage> self, std::string url,
                            std::optional<std::filesystem::path> file);

    RoutineHandle m_download;
};

} // namespace Game
