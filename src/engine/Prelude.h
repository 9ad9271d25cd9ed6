#pragma once

#include "base/Error.h"

/// The engine speaks the vocabulary of base/ without qualification.
namespace Engine {
using namespace Base;
}
