// One libFuzzer program per target; BLOOM_FUZZ_TARGET names which.
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BLOOM_FUZZ_TARGET(data, size);
  return 0;
}
