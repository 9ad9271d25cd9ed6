#pragma once

#include "game/datapool/DataPoolVariable.h"

namespace Game {

/// A place among the members of a row, or among the tables of a pool.
class DataPoolIterator : public OwnedHandle<DataPoolIterator_Release> {
public:
    using OwnedHandle::OwnedHandle;

    /// The members, and the elements, of the variable under the iterator.
    std::shared_ptr<DataPoolIterator> begin() const;
    std::shared_ptr<DataPoolIterator> end() const;
    std::shared_ptr<DataPoolIterator> array_begin() const;
    std::shared_ptr<DataPoolIterator> array_end() const;

    /// Not valid at the end.
    std::shared_ptr<DataPoolVariable> ToVariable() const;
    std::string VariableName() const;

    /// Moves in place, so every holder of this object sees the new position.
    DataPoolIterator& operator++();
    bool operator==(const DataPoolIterator& other) const;
};

} // namespace Game
