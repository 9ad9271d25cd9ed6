/*
 * Keeps a row object for each id on show and lays the rows out by sorted rank. Changing rank data
 * moves nothing by itself; ResetContent applies it, and SetMaxCount calls that on its own. GetItem
 * takes a row from the pool or copies the template and enters it in m_Items. RecycleItemById takes
 * it out again, called by a rebuild or by the row itself when its leaving tween ends.
 */
#include "game/ui/widgets/lists/RankingList.h"

#include "base/Log.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/types/RegisterType.h"
#include "engine/tween/Tweens.h"
#include "game/ui/widgets/lists/RankingListItem.h"

#include <algorithm>

namespace Game {
namespace {

const RegisterType<RankingList, Behaviour> registered("RankingList");

constexpr float kMoveSeconds = 0.5f;

} // namespace

void RankingList::Describe(TypeBuilder<RankingList>& type) {
    type.Field<&RankingList::m_Model>("m_Model")
        .Field<&RankingList::m_MaxCount>("m_MaxCount")
        .Field<&RankingList::m_ChildHeight>("m_ChildHeight");
}

void RankingList::OnCreate() {
    // Without an assigned template the first child serves as one.
    if (!m_Model && GetTransform().ChildCount() > 0)
        m_Model = GetTransform().Child(0).Owner();
    if (!m_Model)
        return;
    m_Model->SetActive(false);
    m_ModelPosition = UI::RectTransform::Of(*m_Model).AnchoredPosition();
}

void RankingList::OnDestroy() {
    m_OnItemUpdate.Clear();
    m_GetMoveTween = nullptr;
    m_GetRemoveTween = nullptr;
}

void RankingList::SetMaxCount(int count) {
    count = std::max(count, 0);
    if (count == m_MaxCount)
        return;
    m_MaxCount = count;
    ResetContent(false);
}

int RankingList::GetRankData(const std::string& id) const {
    const auto found = m_RankDatas.find(id);
    return found == m_RankDatas.end() ? -1 : found->second;
}

Handle<UI::RectTransform> RankingList::GetItemTransformById(const std::string& id) const {
    const auto found = m_Items.find(id);
    return found == m_Items.end() || !found->second ? Handle<UI::RectTransform>() : found->second->Rect();
}

int RankingList::GetIndexById(const std::string& id) const {
    const auto found = m_Items.find(id);
    return found == m_Items.end() || !found->second ? -1 : found->second->GetIndex();
}

Handle<RankingListItem> RankingList::GetFreeItem() {
    Handle<RankingListItem> item;
    // Rows destroyed while pooled leave empty handles, which are dropped here until a live row
    // turns up.
    while (!item && !m_ItemPool.empty()) {
        item = m_ItemPool.front();
        m_ItemPool.pop_front();
    }
    if (!item) {
        if (!m_Model)
            return {};
        const Handle<SceneObject> copy = Instantiate(*m_Model, GetTransform());
        item = copy->GetOrAddComponent<RankingListItem>();
    }
    item->SetRankingList(*this);
    // An index of -1 makes ResetPosition choose the parking place, from which new rows rise. The
    // list must be set before this, because the position is computed from its count and row
    // height.
    item->SetIndex(-1);
    item->ResetPosition();
    item->SetActive(true);
    return item;
}

Handle<RankingListItem> RankingList::GetItem(const std::string& id) {
    // An entry whose row has been destroyed counts as missing and is overwritten below.
    if (const auto found = m_Items.find(id); found != m_Items.end() && found->second)
        return found->second;
    const Handle<RankingListItem> item = GetFreeItem();
    if (!item)
        return {};
    m_Items[id] = item;
    item->SetId(id);
    item->Owner().SetName(id);
    return item;
}

void RankingList::RecycleItemById(const std::string& id) {
    const auto found = m_Items.find(id);
    if (found == m_Items.end())
        return;
    // Copied out first, because erasing the entry destroys the handle in the map.
    const Handle<RankingListItem> item = found->second;
    m_Items.erase(found);
    if (!item)
        return;
    // A move still under way would carry the row, once it is reused, to its old place.
    item->StopTweens();
    item->SetIndex(-1);
    item->SetActive(false);
    m_ItemPool.push_back(item);
}

Tween::Pointer RankingList::MakeTween(bool isRemove, RankingListItem& item, Vector2 target) {
    const TweenMaker& maker = isRemove ? m_GetRemoveTween : m_GetMoveTween;
    Tween::Pointer tween;
    if (maker)
        Guarded([&] { tween = maker(*this, item.GetId(), item.Rect(), target); });
    // The maker may be unset, or give no tween or one that is no longer active. The plain move
    // then takes over, so the row still arrives and a leaving row is still recycled.
    if (!tween || !tween->IsActive())
        tween = Tweens::AnchoredMove(item.Rect(), target, kMoveSeconds);
    return tween;
}

void RankingList::RaiseUpdate(RankingListItem& item, const std::string& id, bool isRebuild) {
    RaiseGuarded(m_OnItemUpdate, Handle<Transform>(item.GetTransform()), id, GetRankData(id), isRebuild);
}

void RankingList::ResetContent(bool isRebuild) {
    std::vector<std::pair<std::string, int>> ranked(m_RankDatas.begin(), m_RankDatas.end());
    // Lower ranks come first, and only their order counts: ranks 10, 20 and 50 become indices 0, 1
    // and 2. The sort is not stable, so equal ranks have no promised order.
    std::ranges::sort(ranked, {}, &std::pair<std::string, int>::second);
    if (const Handle<UI::SizeFitter> fitter = Owner().GetComponent<UI::SizeFitter>())
        fitter->SetVerticalFit(UI::FitMode::Unconstrained);
    const int count = static_cast<int>(ranked.size());
    // The height covers only the rows shown: with a maximum of 10, 4 ranked ids and rows 80 high,
    // it is 320.
    rectTransform().SetSize(1, m_ChildHeight * static_cast<float>(std::min(m_MaxCount, count)));

    if (isRebuild) {
        // The ids are gathered first because RecycleItemById erases from m_Items, which must not
        // happen while looping over it.
        std::vector<std::string> shown;
        for (const auto& entry : m_Items)
            shown.push_back(entry.first);
        for (const std::string& id : shown)
            RecycleItemById(id);
        for (int i = 0; i < std::min(m_MaxCount, count); ++i) {
            const Handle<RankingListItem> item = GetItem(ranked[i].first);
            if (!item)
                continue;
            item->SetIndex(i);
            RaiseUpdate(*item, ranked[i].first, true);
            // GetItem left the row at the parking place, as it had no index yet; now it goes to
            // its own.
            item->ResetPosition();
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        const std::string& id = ranked[i].first;
        // Past the maximum, only rows already on show go on. With a maximum of 3, such a row at
        // index 4 gets -1 from SetIndex, moves to the parking place and is recycled there. It uses
        // the move tween; the remove tween is for ids that lost their rank.
        if (i >= m_MaxCount && !m_Items.contains(id))
            continue;
        const Handle<RankingListItem> item = GetItem(id);
        if (!item)
            continue;
        item->SetIndex(i);
        RaiseUpdate(*item, id, false);
        item->MoveToIndex(false);
    }
    // Gathered before any is removed, because a removal ends in RecycleItemById, which erases from
    // m_Items.
    std::vector<Handle<RankingListItem>> unranked;
    for (const auto& [id, item] : m_Items) {
        if (!m_RankDatas.contains(id) && item)
            unranked.push_back(item);
    }
    for (const Handle<RankingListItem>& item : unranked)
        item->Remove();
}

} // namespace Game
