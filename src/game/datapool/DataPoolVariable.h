#pragma once

#include "game/core/Prelude.h"
#include "game/datapool/native/OwnedHandle.h"

#include <memory>
#include <string>

namespace Game {

class DataPoolElementIterator;
class DataPoolIterator;

/// A table, a row, a member or a single value of a data pool. Main thread only.
///
/// No operation gives null or throws: what is absent is a variable that is not valid and reads as 0 or "". A
/// variable that outlives its pool reads that way too.
class DataPoolVariable : public OwnedHandle<::DataPoolVariable_Release> {
public:
    using OwnedHandle::OwnedHandle;

    bool IsValid() const;

    std::shared_ptr<DataPoolVariable> MemberOf(const std::string& name) const;
    std::shared_ptr<DataPoolVariable> IndexOf(std::int32_t index) const;
    std::shared_ptr<DataPoolVariable> operator[](const std::string& name) const { return MemberOf(name); }
    std::shared_ptr<DataPoolVariable> operator[](std::int32_t index) const { return IndexOf(index); }

    /// Scripts spell it so.
    std::int32_t ToInterger() const;
    float ToFloat() const;
    /// Numbers have a text too; rows and arrays give "".
    std::string ToString() const;

    /// Read as ASCII.
    std::string VariableName() const;
    CoreEngine::TypeCategory GetTypeCategory() const;
    /// The number of an array's elements; 0 for anything else.
    std::int32_t GetLength() const;
    bool IsDynamicArray() const;

    /// A row's members, in the order of the source.
    std::shared_ptr<DataPoolIterator> begin() const;
    std::shared_ptr<DataPoolIterator> end() const;
    std::shared_ptr<DataPoolElementIterator> array_begin() const;
    std::shared_ptr<DataPoolElementIterator> array_end() const;

    /// The text of a handle that stays the caller's.
    static std::string TextOf(NativeHandle variable);

    /// `size` counts bytes. Scripts pass the pointer, so both give "" unless the bytes lie inside a name or a
    /// native string that the runtime handed out and still holds.
    static std::string IntPtrToStringW(const void* pointer, std::int32_t size);
    static std::string IntPtrToStringASCII(const void* pointer, std::int32_t size);

    /// For callers that walk many rows by raw handle.
    static constexpr auto DataPoolVariable_Release = ::DataPoolVariable_Release;
    static constexpr auto DataPoolVariable_MemberOf = ::DataPoolVariable_MemberOf;
    static constexpr auto DataPoolVariable_IndexOf = ::DataPoolVariable_IndexOf;
    static constexpr auto DataPoolVariable_ToInteger = ::DataPoolVariable_ToInteger;
    static constexpr auto DataPoolVariable_ToFloat = ::DataPoolVariable_ToFloat;
    static constexpr auto DataPoolVariable_ToStringA = ::DataPoolVariable_ToStringA;
    static constexpr auto DataPoolVariable_ToStringW = ::DataPoolVariable_ToStringW;
    static constexpr auto DataPoolVariable_Length = ::DataPoolVariable_Length;
    static constexpr auto DataPoolVariable_Begin = ::DataPoolVariable_Begin;
    static constexpr auto DataPoolVariable_End = ::DataPoolVariable_End;
    static constexpr auto DataPoolVariable_ArrayBegin = ::DataPoolVariable_ArrayBegin;
    static constexpr auto DataPoolVariable_ArrayEnd = ::DataPoolVariable_ArrayEnd;
    static constexpr auto DataPoolVariable_Category = ::DataPoolVariable_Category;
    static constexpr auto DataPoolVariable_Name = ::DataPoolVariable_Name;
    static constexpr auto DataPoolVariable_IsDynamicArray = ::DataPoolVariable_IsDynamicArray;
    static constexpr auto NativeString_Free = ::NativeString_Free;
};

} // namespace Game
