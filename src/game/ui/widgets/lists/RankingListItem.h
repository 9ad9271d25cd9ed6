#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/core/Prelude.h"

namespace Game {

class RankingList;

/// A row of a RankingList: pooled (inactive, index -1), shown (index 0 or more), or leaving (index -1 while
/// its tween to the parking place runs, pooled when it ends).
class RankingListItem : public Behaviour {
public:
    void SetRankingList(const Handle<RankingList>& list) { m_RankingList = list; }
    void SetId(std::string id) { m_Id = std::move(id); }
    const std::string& GetId() const { return m_Id; }
    /// An index at or past the list's count means leaving, -1.
    void SetIndex(int index);
    int GetIndex() const { return m_index; }
    Vector2 GetTargetPosition() const;

    /// Tweens to the target, then recycles the row if it is leaving by then.
    void MoveToIndex(bool isRemove);
    /// Ends the row's tweens where they stand; a move stopped so never recycles the row.
    void StopTweens() { Tween::KillAllOf(Rect()); }
    void Remove();
    void MoveToOrigin();
    /// At once.
    void ResetPosition();
    void SetActive(bool isActive) { Owner().SetActive(isActive); }
    void ChangeCallBack();

    UI::RectTransform& Rect() const { return UI::RectTransform::Of(Owner()); }

private:
    void OnCreate() override;

    Handle<RankingList> m_RankingList;
    std::string m_Id;
    int m_index = -1;
};

} // namespace Game
