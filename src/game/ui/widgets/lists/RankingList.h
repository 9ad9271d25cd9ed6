#pragma once

#include "base/Delegate.h"
#include "base/Event.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/core/Prelude.h"

#include <deque>
#include <map>

namespace Game {

class RankingListItem;

/// A leader board: rows copied from a template, one per ranked id up to a number shown, ordered by rank and
/// moved to their places by tweens. Rows come from a pool and go back to it. The row for index i stands at
/// (0, -(i + 0.5) * row height); index m_MaxCount, just below the last shown row, is the parking place.
class RankingList : public Behaviour {
public:
    /// The row's transform, its id, its rank and whether the list is being rebuilt.
    using ItemUpdate = Delegate<void(Handle<Transform>, std::string, int, bool)>;
    /// The list, an id, the row's rectangle and its target; null for the plain move.
    using TweenMaker =
        Delegate<Tween::Pointer(Handle<RankingList>, std::string, Handle<UI::RectTransform>, Vector2)>;

    static void Describe(TypeBuilder<RankingList>& type);

    /// At least 0. A change lays the list out again.
    void SetMaxCount(int count);
    int GetMaxCount() const { return m_MaxCount; }
    void SetRankDatas(std::map<std::string, int> ranks) { m_RankDatas = std::move(ranks); }
    const std::map<std::string, int>& GetRankDatas() const { return m_RankDatas; }
    void SetRankData(const std::string& id, int rank) { m_RankDatas[id] = rank; }
    /// -1 for an id without a rank.
    int GetRankData(const std::string& id) const;
    void RemoveRankData(const std::string& id) { m_RankDatas.erase(id); }
    void ClearRankDatas() { m_RankDatas.clear(); }

    /// Orders the rows by rank. A rebuild puts them in place at once; otherwise they move there, new rows
    /// rising from the parking place and rows that lose their place or rank sinking to it.
    void ResetContent(bool isRebuild = false);

    /// Null or -1 for an id without a row.
    Handle<UI::RectTransform> GetItemTransformById(const std::string& id) const;
    int GetIndexById(const std::string& id) const;
    float GetChildHeight() const { return m_ChildHeight; }

    void AddOnItemUpdateCallback(const ItemUpdate& callback) { m_OnItemUpdate += callback; }
    /// Scripts may remove what they never added.
    void RemoveOnItemUpdateCallback(const ItemUpdate& callback) { m_OnItemUpdate.Remove(callback); }
    void ClearOnItemUpdateCallback() { m_OnItemUpdate.Clear(); }
    void SetGetMoveTween(TweenMaker maker) { m_GetMoveTween = std::move(maker); }
    void SetGetRemoveTween(TweenMaker maker) { m_GetRemoveTween = std::move(maker); }

    UI::RectTransform& rectTransform() const { return UI::RectTransform::Of(Owner()); }

    /// For the rows.
    Tween::Pointer MakeTween(bool isRemove, RankingListItem& item, Vector2 target);
    void RecycleItemById(const std::string& id);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Handle<RankingListItem> GetFreeItem();
    Handle<RankingListItem> GetItem(const std::string& id);
    void RaiseUpdate(RankingListItem& item, const std::string& id, bool isRebuild);

    Handle<SceneObject> m_Model;
    Vector2 m_ModelPosition;
    int m_MaxCount = 0;
    float m_ChildHeight = 0;
    Event<void(Handle<Transform>, std::string, int, bool)> m_OnItemUpdate;
    TweenMaker m_GetRemoveTween;
    TweenMaker m_GetMoveTween;
    std::deque<Handle<RankingListItem>> m_ItemPool;
    std::map<std::string, Handle<RankingListItem>> m_Items;
    std::map<std::string, int> m_RankDatas;
};

} // namespace Game
