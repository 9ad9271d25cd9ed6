#include "game/datapool/DataPoolVariable.h"

#include "base/text/Unicode.h"
#include "game/datapool/DataPoolElementIterator.h"
#include "game/datapool/DataPoolIterator.h"
#include "game/datapool/native/ACodingUtility.h"

#include <cstring>

namespace Game {

using CoreEngine::TypeCategory;

bool DataPoolVariable::IsValid() const {
    return GetTypeCategory() != TypeCategory::UNDEFINE;
}

std::shared_ptr<DataPoolVariable> DataPoolVariable::MemberOf(const std::string& name) const {
    return std::make_shared<DataPoolVariable>(DataPoolVariable_MemberOf(GetPtr(), name.c_str()));
}

std::shared_ptr<DataPoolVariable> DataPoolVariable::IndexOf(std::int32_t index) const {
    return std::make_shared<DataPoolVariable>(DataPoolVariable_IndexOf(GetPtr(), index));
}

std::int32_t DataPoolVariable::ToInterger() const {
    return DataPoolVariable_ToInteger(GetPtr());
}

float DataPoolVariable::ToFloat() const {
    return DataPoolVariable_ToFloat(GetPtr());
}

std::string DataPoolVariable::ToString() const {
    return TextOf(GetPtr());
}

std::string DataPoolVariable::VariableName() const {
    std::int32_t length = 0;
    const char* const name = DataPoolVariable_Name(GetPtr(), &length);
    return IntPtrToStringASCII(name, length);
}

TypeCategory DataPoolVariable::GetTypeCategory() const {
    return static_cast<TypeCategory>(DataPoolVariable_Category(GetPtr()));
}

std::int32_t DataPoolVariable::GetLength() const {
    return DataPoolVariable_Length(GetPtr());
}

bool DataPoolVariable::IsDynamicArray() const {
    return DataPoolVariable_IsDynamicArray(GetPtr()) != 0;
}

std::shared_ptr<DataPoolIterator> DataPoolVariable::begin() const {
    return std::make_shared<DataPoolIterator>(DataPoolVariable_Begin(GetPtr()));
}

std::shared_ptr<DataPoolIterator> DataPoolVariable::end() const {
    return std::make_shared<DataPoolIterator>(DataPoolVariable_End(GetPtr()));
}

std::shared_ptr<DataPoolElementIterator> DataPoolVariable::array_begin() const {
    return std::make_shared<DataPoolElementIterator>(DataPoolVariable_ArrayBegin(GetPtr()));
}

std::shared_ptr<DataPoolElementIterator> DataPoolVariable::array_end() const {
    return std::make_shared<DataPoolElementIterator>(DataPoolVariable_ArrayEnd(GetPtr()));
}

std::string DataPoolVariable::TextOf(NativeHandle variable) {
    const char16_t* units = nullptr;
    std::int32_t length = 0;
    const OwnedHandle<::NativeString_Free> string(DataPoolVariable_ToStringW(variable, &units, &length));
    return ToUtf8(std::u16string_view(units, length));
}

std::string DataPoolVariable::IntPtrToStringW(const void* pointer, std::int32_t size) {
    if (!NativeString_Contains(pointer, size))
        return {};
    // Copied, because a script's pointer need not be aligned.
    std::u16string units(size / sizeof(char16_t), u'\0');
    std::memcpy(units.data(), pointer, units.size() * sizeof(char16_t));
    return ToUtf8(units);
}

std::string DataPoolVariable::IntPtrToStringASCII(const void* pointer, std::int32_t size) {
    if (!NativeString_Contains(pointer, size))
        return {};
    return ACodingUtility::BytesToString(std::string_view(static_cast<const char*>(pointer), size));
}

} // namespace Game
