#pragma once

#include "game/core/Prelude.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Game {

/// A class that a file under "DI/" may name.
template <class Interface>
struct Implementation {
    std::string_view name;
    std::shared_ptr<Interface> (*create)();

    template <class Class>
    static Implementation Of(std::string_view name) {
        return {name, []() -> std::shared_ptr<Interface> { return std::make_shared<Class>(); }};
    }
};

/// The position of the name that the file holds, white space aside; 0 without the file. A name that is not
/// listed, or a file that cannot be read, is reported to the process's log and gives 0 too.
std::size_t ChooseName(const std::filesystem::path& file, std::span<const std::string_view> names);

/// Makes the replaceable service that the file names, or else the first of the list. A facade calls this
/// once:
///
///     using Choice = Implementation<ILogger>;
///     ChooseImplementation(DI_FILE, {Choice::Of<PlinthLogger>(DEFAULT), Choice::Of<EmptyLogger>("...")});
template <class Interface>
std::shared_ptr<Interface> ChooseImplementation(const std::filesystem::path& file,
                                                std::initializer_list<Implementation<Interface>> choices) {
    std::vector<std::string_view> names;
    for (const auto& choice : choices)
        names.push_back(choice.name);
    return choices.begin()[ChooseName(file, names)].create();
}

} // namespace Game
