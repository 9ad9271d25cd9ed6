/*
 * Carries one to eight typed values behind the untyped `ITuple` interface and reuses the objects
 * through a pool. `Create` fills a tuple and marks it valid, `From` recovers the exact type for
 * the typed getters, and `Close` empties the tuple and returns it. References taken from a tuple
 * must not be used after `Close`.
 */
#pragma once

#include "game/core/ITuple.h"
#include "game/core/RecyclePool.h"

#include <array>
#include <tuple>
#include <utility>

namespace Game {

/// A pooled tuple; each list of types has a pool of its own. Create and Close may run on any thread. A tuple
/// that is dropped without Close is simply freed.
template <class... Types>
class CTuple final : public ITuple, public std::enable_shared_from_this<CTuple<Types...>> {
public:
    static_assert(sizeof...(Types) >= 1 && sizeof...(Types) <= 8);

    static std::shared_ptr<CTuple> Create(Types... values) {
        auto tuple = RecyclePool<CTuple>::Take();
        if (!tuple)
            tuple.reset(new CTuple());
        tuple->m_values = {std::move(values)...};
        tuple->m_isValid = true;
        return tuple;
    }

    /// Throws NullError without a tuple and CastError for one of other types.
    static const CTuple& From(const TuplePtr& tuple) {
        if (!tuple)
            throw NullError("the parameters are missing");
        if (const auto* typed = dynamic_cast<const CTuple*>(tuple.get()))
            return *typed;
        throw CastError("the parameters have other types than expected");
    }

    // Members of a class template are compiled only when used, so calling `t3` on a two-value
    // tuple fails at the call, not in the class.
    const auto& t1() const { return std::get<0>(m_values); }
    const auto& t2() const { return std::get<1>(m_values); }
    const auto& t3() const { return std::get<2>(m_values); }
    const auto& t4() const { return std::get<3>(m_values); }
    const auto& t5() const { return std::get<4>(m_values); }
    const auto& t6() const { return std::get<5>(m_values); }
    const auto& t7() const { return std::get<6>(m_values); }
    const auto& t8() const { return std::get<7>(m_values); }

    int length() const override { return sizeof...(Types); }
    bool isValid() const override { return m_isValid; }

    Value Item(int index) const override {
        if (index < 0 || index >= length())
            throw RangeError("Index was outside the bounds of the array.");
        const auto toValues = [](const Types&... values) {
            return std::array<Value, sizeof...(Types)>{ToValue(values)...};
        };
        // Converts every value and then picks one; with three values, indexes 0 to 2 pass the
        // check above.
        return std::apply(toValues, m_values)[index];
    }

    void Close() override {
        // Swapping the flag makes a repeated `Close` do nothing, so one tuple is not pooled twice.
        if (!std::exchange(m_isValid, false))
            return;
        // Clearing must precede `Give`: afterwards another thread may already have taken and
        // refilled the tuple.
        m_values = {};
        RecyclePool<CTuple>::Give(this->shared_from_this());
    }

private:
    CTuple() = default;

    template <class T>
    static Value ToValue(const T& value) {
        if constexpr (std::is_convertible_v<T, Value>)
            return value;
        else
            return Value::Boxed(value);
    }

    std::tuple<Types...> m_values;
    bool m_isValid = false;
};

} // namespace Game
