// The entry points libFuzzer calls; TARN_FUZZ_TARGET names the target this executable runs.
#include "tests/fuzz/FuzzTargets.h"

#include <QtGlobal>

namespace {
const fuzz::Target* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Setup(argc, argv);
    target = fuzz::FindTarget(QStringLiteral(TARN_FUZZ_TARGET));
    if (!target) qFatal("no fuzz target named %s", TARN_FUZZ_TARGET);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run(data, size);
    return 0;
}
