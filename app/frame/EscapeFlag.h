#pragma once

namespace TarnIndex::Application {

// The Escape flag of long operations: raised when the user presses Escape, polled by the
// operation that runs, lowered when an operation starts that must not stop at an earlier press.
bool EscapePressed();
void SetEscapePressed();
void ClearEscapePressed();

} // namespace TarnIndex::Application
