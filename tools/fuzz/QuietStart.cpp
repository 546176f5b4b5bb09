// libFuzzer's start-up hook shared by every fuzz target: the readers log each refusal,
// and at millions of inputs those lines would drown the fuzzer's own output.

#include "engine/base/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderr(false);
    return 0;
}
