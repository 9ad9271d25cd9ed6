#pragma once

// Whoever converts includes this header and none of its parts: a type whose specialisation of Stack is not in
// sight would pass for an opaque object.
#include "runtime/tether/stack/Containers.h"
#include "runtime/tether/stack/Delegates.h"
#include "runtime/tether/stack/Objects.h"
#include "runtime/tether/stack/Scalars.h"
