#pragma once

#include "game/tools/editor/NotiKey.h"

#include <memory>

namespace Game::Tools {

/// One notification of the editor tools' dispatcher. The data is what the sender chose: an undo action, a
/// disposed map record, or a list.
struct Notification {
    Notification(NotiKey notiType, Value notiData)
        : notiType(std::move(notiType)), notiData(std::move(notiData)) {}

    static std::shared_ptr<Notification> Create(NotiKey notiType, Value notiData) {
        return std::make_shared<Notification>(std::move(notiType), std::move(notiData));
    }

    NotiKey notiType;
    Value notiData;
};

} // namespace Game::Tools
