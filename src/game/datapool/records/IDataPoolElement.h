#pragma once

#include <string>

namespace Game {

class DataPoolVariable;

/// A type that loads itself from a variable. The record deserialiser leaves members of such a type alone.
class IDataPoolElement {
public:
    virtual ~IDataPoolElement() = default;

    virtual void LoadData(const DataPoolVariable& variable) = 0;
    virtual std::string FormatData(const DataPoolVariable& variable) const = 0;
};

} // namespace Game
