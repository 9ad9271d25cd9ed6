/*
 * Places a row by its index and moves it there with a tween, whose closing callback hands a
 * leaving row back to the list's pool. The list must be set before the index, since SetIndex turns
 * every index into -1 without one.
 */
#include "game/ui/widgets/lists/RankingListItem.h"

#include "engine/scene/types/RegisterType.h"
#include "engine/tween/Sequence.h"
#include "game/ui/widgets/lists/RankingList.h"

namespace Game {
namespace {
const RegisterType<RankingListItem, Behaviour> registered("RankingListItem");
}

void RankingListItem::OnCreate() {
    UI::RectTransform& rect = Rect();
    // Anchored at the top middle with a central pivot, so the target's y is the distance from the
    // parent's top edge to the row's centre.
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetPivot({0.5f, 0.5f});
}

void RankingListItem::SetIndex(int index) {
    m_index = m_RankingList && index < m_RankingList->GetMaxCount() ? index : -1;
}

Vector2 RankingListItem::GetTargetPosition() const {
    if (!m_RankingList)
        return {};
    const int place = m_index < 0 ? m_RankingList->GetMaxCount() : m_index;
    // With rows 80 high and a maximum of 10, index 2 stands at -200 and a leaving row goes to
    // -840.
    return {0, -(static_cast<float>(place) + 0.5f) * m_RankingList->GetChildHeight()};
}

void RankingListItem::MoveToIndex(bool isRemove) {
    GetTransform().SetSiblingIndex(0);
    StopTweens();
    if (!m_RankingList)
        return;
    Sequence::Create(Rect())
        ->Append(m_RankingList->MakeTween(isRemove, *this, GetTargetPosition()))
        ->AppendCallback(Action(Handle<RankingListItem>(*this), &RankingListItem::ChangeCallBack));
}

void RankingListItem::Remove() {
    m_index = -1;
    MoveToIndex(true);
}

void RankingListItem::MoveToOrigin() {
    m_index = -1;
    MoveToIndex(false);
}

void RankingListItem::ResetPosition() {
    Rect().SetAnchoredPosition(GetTargetPosition());
}

void RankingListItem::ChangeCallBack() {
    if (m_index == -1 && m_RankingList)
        m_RankingList->RecycleItemById(m_Id);
}

} // namespace Game
