#pragma once

namespace Game {

/// A record that the nested-structure reader fills. A list holds them by shared_ptr, since each item names
/// its own type; see CDataPoolHelper::RegisterDStruct.
class IDataPoolDStruct {
public:
    virtual ~IDataPoolDStruct() = default;
};

} // namespace Game
