#pragma once

/// The frame's last steps.
namespace Engine::Destruction {

/// Carries out the deferred destructions that are due.
void DestroyDue();

/// Frees the memory of destroyed objects. No engine call may be on the stack.
void FreeBuried();

} // namespace Engine::Destruction
