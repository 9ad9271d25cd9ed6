#include "game/tools/dev/BadWordsTest.h"

#include "engine/scene/types/RegisterType.h"

namespace Game::Tools {
namespace {

const RegisterType<BadWordsTest, Behaviour> registered("Chat.Test.BadWordsTest");

} // namespace

void BadWordsTest::Describe(TypeBuilder<BadWordsTest>& type) {
    type.Field<&BadWordsTest::text>("text");
}

} // namespace Game::Tools
