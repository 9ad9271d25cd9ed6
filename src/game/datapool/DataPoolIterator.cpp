#include "game/datapool/DataPoolIterator.h"

namespace Game {

std::shared_ptr<DataPoolIterator> DataPoolIterator::begin() const {
    return std::make_shared<DataPoolIterator>(DataPoolIterator_Begin(GetPtr()));
}

std::shared_ptr<DataPoolIterator> DataPoolIterator::end() const {
    return std::make_shared<DataPoolIterator>(DataPoolIterator_End(GetPtr()));
}

std::shared_ptr<DataPoolIterator> DataPoolIterator::array_begin() const {
    return std::make_shared<DataPoolIterator>(DataPoolIterator_ArrayBegin(GetPtr()));
}

std::shared_ptr<DataPoolIterator> DataPoolIterator::array_end() const {
    return std::make_shared<DataPoolIterator>(DataPoolIterator_ArrayEnd(GetPtr()));
}

std::shared_ptr<DataPoolVariable> DataPoolIterator::ToVariable() const {
    return std::make_shared<DataPoolVariable>(DataPoolIterator_ToVariable(GetPtr()));
}

std::string DataPoolIterator::VariableName() const {
    std::int32_t length = 0;
    const char* const name = DataPoolIterator_Name(GetPtr(), &length);
    return DataPoolVariable::IntPtrToStringASCII(name, length);
}

DataPoolIterator& DataPoolIterator::operator++() {
    DataPoolIterator_inc(GetPtr());
    return *this;
}

bool DataPoolIterator::operator==(const DataPoolIterator& other) const {
    return DataPoolIterator_Compare(GetPtr(), other.GetPtr()) != 0;
}

} // namespace Game
