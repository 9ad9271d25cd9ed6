#include "game/datapool/DataPool.h"

#include "base/io/Files.h"
#include "engine/host/Application.h"
#include "game/core/log/CLogger.h"

#include <utility>

namespace Game {

bool DataPool::Load(std::string_view file, DataPoolLoad flag) {
    Release();
    const std::string folder = Application::DataFolder();
    const std::string path = folder + "/" + std::string(file);
    CLogger::Log(path);
    // A language pool's name holds a code that scripts and the settings file choose.
    cobj = PathUnderRoot(folder, file) ? DataPool_CreateFromFile(path, flag) : 0;
    CLogger::Log("****** cobj:" + std::to_string(cobj));

    if (cobj != 0) {
        itBegin = std::make_shared<DataPoolIterator>(DataPool_Begin(cobj));
        itEnd = std::make_shared<DataPoolIterator>(DataPool_End(cobj));
    }
    cobj_dict = DataPool_BuildDict(cobj);
    return cobj != 0;
}

void DataPool::Release() {
    itBegin.reset();
    itEnd.reset();
    DataPoolDict_Release(std::exchange(cobj_dict, 0));
    DataPool_Release(std::exchange(cobj, 0));
}

std::shared_ptr<DataPoolVariable> DataPool::Query(const std::string& expression) const {
    return std::make_shared<DataPoolVariable>(FastQuery(expression));
}

NativeHandle DataPool::FastQuery(const std::string& expression) const {
    return DataPool_QueryByExpression(cobj, expression.c_str());
}

std::int32_t DataPool::SetKeyOfArray(const std::string& space, const std::string& variable,
                                     const std::string& key) {
    return DataPoolDict_SetKeyOfArray(cobj_dict, space.c_str(), variable.c_str(), key.c_str());
}

std::shared_ptr<DataPoolVariable> DataPool::FindByKey(const std::string& space, std::int32_t key) const {
    const char* name = nullptr;
    std::int32_t length = 0;
    const std::int32_t index = DataPoolDict_FindByKey(cobj_dict, space.c_str(), key, &name, &length);
    if (index < 0)
        return nullptr;
    return DataPoolVariable(FastQuery(std::string(name, length))).IndexOf(index);
}

NativeHandle DataPool::DataPool_CreateFromFile(const std::string& path, DataPoolLoad flag) {
    return DataPool_CreateFromFileA(path.c_str(), static_cast<std::uint32_t>(flag));
}

} // namespace Game
