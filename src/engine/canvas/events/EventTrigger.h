/*
 * Routes every handler call to a list of delegates chosen by event type. Each override passes its
 * type to Raise, which copies the event to the heap if anyone listens and has Deliver run the
 * delegates on the copy. Of that copy only the used flag travels back to the original event, so a
 * delegate can consume an input but not otherwise alter the event that the sender holds.
 */
#pragma once

#include "base/Event.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace Engine::UI {

// The values index m_entries, and Cancel, as the last one, sets its size. A type added after
// Cancel would fall outside the array unless the size is changed with it.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    PotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    Submit,
    Cancel,
};

/// Hands the events that reach its object to delegates. It takes every kind, listened to or not, so none
/// passes it on the way to an ancestor.
class EventTrigger : public Behaviour,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public UpdateSelectedHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public MoveHandler,
                     public SubmitHandler,
                     public CancelHandler {
public:
    /// The data is a copy that may be kept: a PointerEvent or a MoveEvent where the event has one.
    using Callback = Delegate<void(const std::shared_ptr<EventData>&)>;

    /// Throws RangeError for a number that is no type.
    void AddEntry(EventTriggerType type, Callback callback);
    // Checks the number as AddEntry does, and throws for the same ones.
    void RemoveEntry(EventTriggerType type, const Callback& callback);
    void ClearEntries();
    std::size_t EntryCount() const;

    // Each override must name the type that matches its handler, since the compiler cannot tell a
    // wrong one: both would be valid indices.
    void OnPointerEnter(PointerEvent& event) override { Raise(Type::PointerEnter, event); }
    void OnPointerExit(PointerEvent& event) override { Raise(Type::PointerExit, event); }
    void OnPointerDown(PointerEvent& event) override { Raise(Type::PointerDown, event); }
    void OnPointerUp(PointerEvent& event) override { Raise(Type::PointerUp, event); }
    void OnPointerClick(PointerEvent& event) override { Raise(Type::PointerClick, event); }
    void OnPotentialDrag(PointerEvent& event) override { Raise(Type::PotentialDrag, event); }
    void OnBeginDrag(PointerEvent& event) override { Raise(Type::BeginDrag, event); }
    void OnDrag(PointerEvent& event) override { Raise(Type::Drag, event); }
    void OnEndDrag(PointerEvent& event) override { Raise(Type::EndDrag, event); }
    void OnDrop(PointerEvent& event) override { Raise(Type::Drop, event); }
    void OnScroll(PointerEvent& event) override { Raise(Type::Scroll, event); }
    void OnUpdateSelected(EventData& event) override { Raise(Type::UpdateSelected, event); }
    void OnSelect(EventData& event) override { Raise(Type::Select, event); }
    void OnDeselect(EventData& event) override { Raise(Type::Deselect, event); }
    // Passes a MoveEvent, so Data is deduced as that type and the copy keeps the vector and the
    // direction.
    void OnMove(MoveEvent& event) override { Raise(Type::Move, event); }
    void OnSubmit(EventData& event) override { Raise(Type::Submit, event); }
    void OnCancel(EventData& event) override { Raise(Type::Cancel, event); }

private:
    using Type = EventTriggerType;

    // Data is the type in the override's signature. Copying as Data rather than as EventData keeps
    // the derived fields, which a delegate can reach by casting the pointer down.
    template <class Data>
    void Raise(Type type, Data& event) {
        // Without listeners nothing is allocated and the flag stays as it was. With them the copy
        // starts from the event's own flag, so one already used stays used unless a delegate
        // clears it.
        if (!m_entries[static_cast<std::size_t>(type)].Empty())
            event.used = Deliver(type, std::make_shared<Data>(event));
    }
    /// Answers whether the event was used.
    bool Deliver(Type type, const std::shared_ptr<EventData>& event);

    void OnDestroy() override { ClearEntries(); }

    // One list for each type, at the index of its value: 17 in all, with PointerEnter at 0 and
    // Cancel at 16.
    std::array<Event<void(const std::shared_ptr<EventData>&)>, static_cast<std::size_t>(Type::Cancel) + 1>
        m_entries;
};

} // namespace Engine::UI
