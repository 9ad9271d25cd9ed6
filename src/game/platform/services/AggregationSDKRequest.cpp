#include "game/platform/services/AggregationSDKRequest.h"

#include "engine/scene/Time.h"

namespace Game {

AggregationSDKRequest::AggregationSDKRequest() : m_CreateTime(Time::Real()) {}

void AggregationSDKRequest::SetResult(int resultCode, std::optional<std::string> text) {
    resultStr = std::move(text);
    code = resultCode;
    m_IsDone = true;
}

bool AggregationSDKRequest::isDone() const {
    return m_IsDone || (timeout > 0 && (Time::Real() - m_CreateTime) * 1000 > timeout);
}

} // namespace Game
