#pragma once

#include "base/Value.h"
#include "game/core/Prelude.h"

namespace Game {

/// One to eight values that travel as a single parameter. A receiver that knows their types casts to CTuple.
class ITuple {
public:
    virtual ~ITuple() = default;

    virtual int length() const = 0;

    /// True from Create until Close. A closed tuple may be read, and holds default values.
    virtual bool isValid() const = 0;

    /// The value at a position from 0, boxed if Value has no kind for it. Throws RangeError outside the
    /// tuple.
    virtual Value Item(int index) const = 0;

    /// Gives the tuple back to its pool; the holder must not use it afterwards. A second call does nothing.
    virtual void Close() = 0;
    void Dispose() { Close(); }
};

/// Empty where there are no parameters.
using TuplePtr = std::shared_ptr<ITuple>;

} // namespace Game
