#pragma once

namespace Galley {

// Sets a flag for the life of a scope and clears it on every way out: the guards by which a
// drawing, a scroll or a handler refuses to run inside itself.
struct ScopeFlag {
    bool& flag;
    explicit ScopeFlag(bool& f) : flag(f) { flag = true; }
    ~ScopeFlag() { flag = false; }
    ScopeFlag(const ScopeFlag&) = delete;
    ScopeFlag& operator=(const ScopeFlag&) = delete;
};

} // namespace Galley
