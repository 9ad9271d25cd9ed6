#pragma once

#include "game/datapool/DataPoolIterator.h"

namespace Game {

/// A place among the elements of an array. It reads as a member iterator does, but does not compare with one.
class DataPoolElementIterator : private DataPoolIterator {
public:
    explicit DataPoolElementIterator(NativeHandle handle) : DataPoolIterator(handle) {}

    using DataPoolIterator::array_begin;
    using DataPoolIterator::array_end;
    using DataPoolIterator::begin;
    using DataPoolIterator::end;
    using DataPoolIterator::GetPtr;
    using DataPoolIterator::ToVariable;
    using DataPoolIterator::VariableName;

    /// An iterator at the same place that moves by itself.
    std::shared_ptr<DataPoolElementIterator> Clone() const {
        return std::make_shared<DataPoolElementIterator>(DataPoolElementIterator_Clone(GetPtr()));
    }

    DataPoolElementIterator& operator++() {
        DataPoolElementIterator_inc(GetPtr());
        return *this;
    }

    std::int32_t operator-(const DataPoolElementIterator& other) const {
        return DataPoolElementIterator_sub(GetPtr(), other.GetPtr());
    }

    bool operator==(const DataPoolElementIterator& other) const {
        return DataPoolElementIterator_Compare(GetPtr(), other.GetPtr()) != 0;
    }
};

} // namespace Game
