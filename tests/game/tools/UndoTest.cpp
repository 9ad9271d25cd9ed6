/*
 * Checks the undo history against edits of plain objects, and the single actions against lists and
 * sets. An editor changes its target first and then records an action that holds the old and the
 * new value. The history merges neighbouring edits of one member, drops those that lead back to
 * the start, and moves actions between undo and redo. Its notifications go through the static
 * dispatcher, so the fixture must add and remove its own listener.
 */
#include "game/tools/editor/NotiDispatcher.h"
#include "game/tools/undo/AddHashSetElementUndoAction.h"
#include "game/tools/undo/AddListElementUndoAction.h"
#include "game/tools/undo/BatchUndoAction.h"
#include "game/tools/undo/FieldUndoAction.h"
#include "game/tools/undo/PropertyUndoAction.h"
#include "game/tools/undo/RemoveListElementUndoAction.h"
#include "game/tools/undo/SetListElementUndoAction.h"
#include "game/tools/undo/SwitchListElementUndoAction.h"
#include "game/tools/undo/UndoManager.h"

#include <gmock/gmock.h>

#include <random>

namespace Game::Tools {
namespace {

using testing::ElementsAre;

struct Sample {
    float a = 0;
    float b = 0;
    std::string text;

    float B() const { return b; }
    void SetB(float value) { b = value; }

    static void Describe(TypeBuilder<Sample>& type) {
        // The field "b" and the property "B" lead to the same float, but the property goes through
        // the accessors. The names differ only in case.
        type.Field<&Sample::a>("a")
            .Field<&Sample::b>("b")
            .Field<&Sample::text>("text")
            .Property<&Sample::B, &Sample::SetB>("B");
    }
};

/// Counts the history's notifications, and takes its listener away again.
class UndoHistory : public testing::Test {
protected:
    UndoHistory() {
        for (NotiType_Undo type : {NotiType_Undo::Record, NotiType_Undo::Undo, NotiType_Undo::Redo})
            NotiDispatcher::AddListener(type, m_listener);
    }
    // The dispatcher outlives the fixture and would otherwise keep a listener bound to a destroyed
    // object.
    ~UndoHistory() override {
        for (NotiType_Undo type : {NotiType_Undo::Record, NotiType_Undo::Undo, NotiType_Undo::Redo})
            NotiDispatcher::RemoveListener(type, m_listener);
    }

    /// Writes the field, as an editor does, and records the change.
    void Edit(const std::shared_ptr<Sample>& target, const char* field, float value) {
        const FieldHandle handle = FieldHandle::Of<Sample>(field);
        // Read before the write, since the action needs the value that undo has to restore.
        const Value before = handle.Get(target);
        handle.Set(target, value);
        m_undo.Record(std::make_shared<FieldUndoAction>(target, handle, before, value));
    }

    // Notes the order of notifications and checks for each one that its data is an undo action.
    void OnNoti(const Notification& noti) {
        m_sent.push_back(*noti.notiType.As<NotiType_Undo>());
        EXPECT_TRUE(noti.notiData.Unbox<IUndoAction>());
    }

    UndoManager m_undo;
    std::vector<NotiType_Undo> m_sent;
    NotiDispatcher::Listener m_listener{this, &UndoHistory::OnNoti};
    std::shared_ptr<Sample> m_one = std::make_shared<Sample>();
    std::shared_ptr<Sample> m_two = std::make_shared<Sample>();
};

TEST_F(UndoHistory, FollowsAModelOfSnapshotsThroughRandomEdits) {
    using State = std::array<float, 4>;
    struct Entry {
        State state;
        // Which of the four floats the entry changed: 0 and 1 are a and b of the first target, 2
        // and 3 those of the second. The base state has -1, which no edit uses.
        int key;
    };
    // The history as the states after each entry, above the state that the oldest entry started from.
    std::vector<Entry> past{{{}, -1}};
    std::vector<Entry> future;
    // Models what recording should do. An edit of the same float as the newest entry updates that
    // entry, or removes it if the value is back where it began: from 0, writing 2 and then 3
    // leaves one entry from 0 to 3, while 2 and then 0 leaves none.
    const auto push = [&](const Entry& entry) {
        if (past.size() > 1 && past.back().key == entry.key) {
            if (entry.state[entry.key] == past[past.size() - 2].state[entry.key])
                past.pop_back();
            else
                past.back().state = entry.state;
            return;
        }
        // An edit that writes the value already there is still pushed if the newest entry is for
        // another float, so it counts as something to undo.
        past.push_back(entry);
        // The one extra place is for the base state. Erasing the front makes the oldest entry's
        // state the new base, so that entry can no longer be undone.
        if (past.size() > UndoManager::CAPACITY + 1)
            past.erase(past.begin());
    };
    const auto actual = [&] { return State{m_one->a, m_one->b, m_two->a, m_two->b}; };

    // A fixed seed, so that a failing step number can be reproduced.
    std::mt19937 random(20261229);
    for (int step = 0; step < 2000; ++step) {
        // Of ten choices, six edit, two undo and two redo.
        const int choice = std::uniform_int_distribution(0, 9)(random);
        if (choice < 6) {
            const int key = std::uniform_int_distribution(0, 3)(random);
            // Only four values, so that edits often return to an earlier one and the cancelling
            // path is taken.
            const float value = static_cast<float>(std::uniform_int_distribution(0, 3)(random));
            Edit(key < 2 ? m_one : m_two, key % 2 ? "b" : "a", value);
            State state = actual();
            push({state, key});
            future.clear();
        } else if (choice < 8) {
            m_undo.Undo();
            // On an empty history the undo has to do nothing, and the model stays as it is.
            if (past.size() > 1) {
                future.push_back(past.back());
                past.pop_back();
            }
        } else {
            m_undo.Redo();
            if (!future.empty()) {
                // push takes a reference into the future list, so the entry may be popped only
                // afterwards.
                push(future.back());
                future.pop_back();
            }
        }
        // Asserted, because once history and model differ the later steps would tell nothing.
        ASSERT_EQ(actual(), past.back().state) << "step " << step;
        ASSERT_EQ(m_undo.canUndo(), past.size() > 1) << "step " << step;
        ASSERT_EQ(m_undo.canRedo(), !future.empty()) << "step " << step;
    }
}

TEST_F(UndoHistory, MergesEditsOfOneMemberAndCancelsAReturn) {
    struct Case {
        std::vector<std::pair<bool, float>> edits; // the target (first or second) and the new value of "a"
        int undos;                                 // that still change something
        float restored;                            // the first target's "a" after undoing all of them
    };
    // Three edits in a row merge into one undo back to 0, and 1 followed by 0 cancels out. Edits
    // of two targets stay apart. In the last row the second target's edit lies between the other
    // two, so these do not merge and three undos remain.
    const Case cases[] = {
        {{{true, 1}, {true, 2}, {true, 3}}, 1, 0},
        {{{true, 1}, {true, 0}}, 0, 0},
        {{{true, 1}, {false, 1}}, 2, 0},
        {{{true, 1}, {false, 5}, {true, 2}}, 3, 0},
    };
    for (const Case& row : cases) {
        m_undo.Clear();
        m_sent.clear();
        *m_one = {};
        *m_two = {};
        for (const auto& [first, value] : row.edits)
            Edit(first ? m_one : m_two, "a", value);
        // Each edit sends its notification, even one that is merged or cancels the entry before
        // it.
        EXPECT_EQ(std::ranges::count(m_sent, NotiType_Undo::Record), std::ssize(row.edits));
        int undos = 0;
        for (; m_undo.canUndo(); ++undos)
            m_undo.Undo();
        EXPECT_EQ(undos, row.undos) << row.edits.size();
        EXPECT_EQ(m_one->a, row.restored);
        EXPECT_EQ(m_two->a, 0);
    }
}

TEST_F(UndoHistory, KeepsTheNewest100AndSendsNothingWhenEmpty) {
    m_undo.Undo();
    m_undo.Redo();
    EXPECT_TRUE(m_sent.empty());
    // The targets alternate, so no neighbours merge and 101 entries are recorded, one more than is
    // kept.
    for (int i = 1; i <= 101; ++i)
        Edit(i % 2 ? m_one : m_two, "a", static_cast<float>(i));
    for (int i = 0; i < 100; ++i)
        m_undo.Undo();
    EXPECT_FALSE(m_undo.canUndo());
    // The first edit, which wrote 1, has dropped out and cannot be undone. The second edit was the
    // last one undone, which puts the other target back to 0.
    EXPECT_EQ(m_one->a, 1);
    EXPECT_EQ(m_two->a, 0);
    m_sent.clear();
    m_undo.Undo();
    EXPECT_TRUE(m_sent.empty());

    // Redoes the oldest entry kept, the write of 2.
    m_undo.Redo();
    EXPECT_EQ(m_two->a, 2);
    // A new edit after an undo discards what could still be redone.
    Edit(m_one, "b", 7);
    EXPECT_FALSE(m_undo.canRedo());
}

TEST_F(UndoHistory, ARedoThatFailsStaysOnTheRedoStack) {
    Edit(m_one, "a", 4);
    const auto property = FieldHandle::Of<Sample>("B");
    // Recording applies nothing, so the text, which the float property cannot take, does no harm
    // until the redo.
    m_undo.Record(std::make_shared<PropertyUndoAction>(m_one, property, 0.0f, Value("no number")));
    m_undo.Undo();
    EXPECT_EQ(m_one->b, 0);
    EXPECT_THROW(m_undo.Redo(), Error);
    EXPECT_TRUE(m_undo.canRedo());
    // This undo has to reach the edit of a beneath, which shows that the failed redo did not put
    // its action on the undo stack.
    m_undo.Undo();
    EXPECT_EQ(m_one->a, 0);
    EXPECT_TRUE(m_undo.canRedo());
}

TEST_F(UndoHistory, NullAfterEmptyTextCancelsButNotTheOtherWay) {
    const auto text = FieldHandle::Of<Sample>("text");
    // The actions are only recorded and the object is not written, so just the values matter. A
    // final null matches the empty text at the start and the pair cancels. A final empty text does
    // not match a null at the start, so the second pair leaves something to undo.
    m_undo.Record(std::make_shared<FieldUndoAction>(m_one, text, Value(""), Value("x")));
    m_undo.Record(std::make_shared<FieldUndoAction>(m_one, text, Value("x"), Value()));
    EXPECT_FALSE(m_undo.canUndo());
    m_undo.Record(std::make_shared<FieldUndoAction>(m_one, text, Value(), Value("x")));
    m_undo.Record(std::make_shared<FieldUndoAction>(m_one, text, Value("x"), Value("")));
    EXPECT_TRUE(m_undo.canUndo());
}

TEST_F(UndoHistory, ABatchThatFailsPartWayTakesBackWhatItDidAndStaysWhereItWas) {
    const auto list = std::make_shared<std::vector<int>>(std::vector<int>{9});
    const auto property = FieldHandle::Of<Sample>("B");
    // The write's undo refuses its text, after the append has been undone; its redo succeeds.
    const auto write = std::make_shared<PropertyUndoAction>(m_one, property, Value("no number"), 5.0f);
    // The batch is undone from its end, so the list goes from {9, 9} to {9} before the write
    // fails; the append then has to be redone to give {9, 9} again.
    const auto append = std::make_shared<AddListElementUndoAction<int>>(list, 9);
    list->push_back(9);
    m_undo.Record(
        std::make_shared<BatchUndoAction>(std::vector<std::shared_ptr<IUndoAction>>{write, append}));
    m_sent.clear();
    // The second attempt shows that the first left both the list and the batch whole.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(m_undo.Undo(), Error);
        EXPECT_THAT(*list, ElementsAre(9, 9)) << attempt;
        EXPECT_TRUE(m_undo.canUndo());
        EXPECT_FALSE(m_undo.canRedo());
    }

    // The other way: the write's redo fails, and the replacement before it is taken back.
    const auto replaced = std::make_shared<SetListElementUndoAction<int>>(list, 9, 7, 0);
    const auto rewrite = std::make_shared<PropertyUndoAction>(m_one, property, 0.0f, Value("no number"));
    list->at(0) = 7;
    m_undo.Clear();
    m_undo.Record(
        std::make_shared<BatchUndoAction>(std::vector<std::shared_ptr<IUndoAction>>{replaced, rewrite}));
    m_undo.Undo();
    EXPECT_THAT(*list, ElementsAre(9, 9));
    m_sent.clear();
    // The redo puts 7 at index 0, then fails at the property and has to put the 9 back. The action
    // stays redoable and no notification is sent.
    EXPECT_THROW(m_undo.Redo(), Error);
    EXPECT_THAT(*list, ElementsAre(9, 9));
    EXPECT_TRUE(m_undo.canRedo());
    EXPECT_FALSE(m_undo.canUndo());
    EXPECT_TRUE(m_sent.empty());
}

TEST(UndoActions, ListActionsKeepTheirPlaceAmongEqualValues) {
    using List = std::vector<int>;
    struct Case {
        const char* what;
        List before;
        // Changes the list itself and returns the action that describes the change, since an
        // action is made after the fact.
        std::function<std::shared_ptr<IUndoAction>(const std::shared_ptr<List>&)> edit;
        List after;
    };
    // Equal values make the position matter. In the first row, undoing the append by removing the
    // first 1 found would leave {2, 1} instead of {1, 2}.
    const Case cases[] = {
        {"append 1",
         {1, 2},
         [](const auto& list) {
             list->push_back(1);
             return std::make_shared<AddListElementUndoAction<int>>(list, 1);
         },
         {1, 2, 1}},
        {"remove at 2",
         {1, 2, 1},
         [](const auto& list) {
             list->erase(list->begin() + 2);
             return std::make_shared<RemoveListElementUndoAction<int>>(list, 1, 2);
         },
         {1, 2}},
        {"remove at 0",
         {1, 2, 1},
         [](const auto& list) {
             list->erase(list->begin());
             return std::make_shared<RemoveListElementUndoAction<int>>(list, 1, 0);
         },
         {2, 1}},
        {"move 2 to 3",
         {1, 2, 1, 3},
         [](const auto& list) {
             *list = {1, 2, 3, 1};
             // The new index comes before the old one: 3, 2 says that the element moved from 2 to
             // 3.
             return std::make_shared<SwitchListElementUndoAction<int>>(list, 3, 2);
         },
         {1, 2, 3, 1}},
        {"move 0 to 2",
         {1, 2, 1},
         [](const auto& list) {
             *list = {2, 1, 1};
             return std::make_shared<SwitchListElementUndoAction<int>>(list, 2, 0);
         },
         {2, 1, 1}},
    };
    for (const Case& row : cases) {
        const auto list = std::make_shared<List>(row.before);
        const std::shared_ptr<IUndoAction> action = row.edit(list);
        // Checks the row itself before the action is tried.
        ASSERT_EQ(*list, row.after) << row.what;
        // A second round shows that the action still knows its place after a full undo and redo.
        for (int round = 0; round < 2; ++round) {
            action->Undo();
            EXPECT_EQ(*list, row.before) << row.what << ", undo " << round;
            action->Redo();
            EXPECT_EQ(*list, row.after) << row.what << ", redo " << round;
        }
    }
}

TEST(UndoActions, ABatchUndoesInReverseAndTellsItsSubscribersOnce) {
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<IUndoAction>> actions;
    for (std::string name : {"1", "2", "3"}) {
        // Used just for its callbacks, which note the order of the calls.
        auto action = std::make_shared<BaseUndoAction>();
        action->undoCallback += [&calls, name] { calls.push_back("undo " + name); };
        action->redoCallback += [&calls, name] { calls.push_back("redo " + name); };
        actions.push_back(action);
    }
    BatchUndoAction batch(actions);
    // Already in the batch, so it is not added again and the count stays at 3.
    batch.AddAction(actions[1]);
    EXPECT_EQ(batch.ActionCount(), 3);
    batch.undoCallback += [&calls] { calls.push_back("undo batch"); };
    batch.Undo();
    batch.Redo();
    // The batch's own subscriber is told after its members. Nobody subscribed to the batch's redo,
    // so the list ends with the third member.
    EXPECT_THAT(calls, ElementsAre("undo 3", "undo 2", "undo 1", "undo batch", "redo 1", "redo 2", "redo 3"));
}

TEST(UndoActions, BatchesOfTheSameMembersMergeOrCancel) {
    const auto one = std::make_shared<Sample>();
    const auto a = FieldHandle::Of<Sample>("a");
    const auto b = FieldHandle::Of<Sample>("b");
    // Builds a batch that takes both a and b from one value to another, with room for one more
    // action.
    const auto batch = [&](float from, float to, std::shared_ptr<IUndoAction> extra = nullptr) {
        std::vector<std::shared_ptr<IUndoAction>> actions{
            std::make_shared<FieldUndoAction>(one, a, from, to),
            std::make_shared<FieldUndoAction>(one, b, from, to)};
        if (extra)
            actions.push_back(extra);
        return BatchUndoAction(actions);
    };
    BatchUndoAction first = batch(0, 1);
    BatchUndoAction later = batch(1, 2);
    // Merge returns 1 when the other batch was taken in, -1 when the two cancel out, and 0 when
    // they stay apart. Here 0 to 1 and 1 to 2 become 0 to 2, as the undo and redo below show.
    EXPECT_EQ(first.Merge(&later), 1);
    first.Undo();
    EXPECT_EQ(one->a, 0);
    first.Redo();
    EXPECT_EQ(one->b, 2);
    // Leads from 2 back to 0, where the merged batch started.
    BatchUndoAction back = batch(2, 0);
    EXPECT_EQ(first.Merge(&back), -1);

    const auto list = std::make_shared<std::vector<int>>();
    BatchUndoAction withList = batch(0, 1, std::make_shared<AddListElementUndoAction<int>>(list, 1));
    BatchUndoAction withListLater = batch(1, 2, std::make_shared<AddListElementUndoAction<int>>(list, 1));
    // The field edits would merge but the two appends do not, and one such pair keeps the whole
    // batches apart.
    EXPECT_EQ(withList.Merge(&withListLater), 0);
    EXPECT_EQ(first.Merge(nullptr), 0);
}

TEST(UndoActions, ListAndSetActionsRestoreAndReapply) {
    const auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"B", "C", "A"});
    // The list already shows the result: A has moved from index 0 to 2.
    SwitchListElementUndoAction<std::string> moved(list, 2, 0);
    moved.Undo();
    EXPECT_THAT(*list, ElementsAre("A", "B", "C"));
    moved.Redo();
    EXPECT_THAT(*list, ElementsAre("B", "C", "A"));

    // Put at the front on purpose: undo removes it there, while redo appends, so D ends up last.
    list->insert(list->begin(), "D");
    AddListElementUndoAction<std::string> added(list, "D");
    added.Undo();
    added.Redo();
    EXPECT_THAT(*list, ElementsAre("B", "C", "A", "D"));

    // Index 9 lies beyond the four elements, so the undo has to throw and leave the list as it
    // was; the checks that follow would show a stray X.
    RemoveListElementUndoAction<std::string> removed(list, "X", 9);
    EXPECT_THROW(removed.Undo(), RangeError);
    SetListElementUndoAction<std::string> replaced(list, "C", "Y", 1);
    replaced.Redo();
    EXPECT_THAT(*list, ElementsAre("B", "Y", "A", "D"));
    replaced.Undo();
    EXPECT_THAT(*list, ElementsAre("B", "C", "A", "D"));

    const auto set = std::make_shared<std::unordered_set<int>>();
    AddHashSetElementUndoAction<int> put(set, 4);
    // The set starts without the element, so the redo comes first here.
    put.Redo();
    EXPECT_TRUE(set->contains(4));
    put.Undo();
    EXPECT_TRUE(set->empty());
}

} // namespace
} // namespace Game::Tools
