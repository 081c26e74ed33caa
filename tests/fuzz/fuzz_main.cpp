// One libFuzzer program per target; BLOOM_FUZZ_TARGET names which. With
// BLOOM_FUZZ_FIX_CHECKSUMS every mutated input has its PNG chunk checksums
// made right again, so that the picture target gets past the check into the
// decoder instead of stopping at the first checksum (fuzz_picture_crc).
#include "tests/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BLOOM_FUZZ_TARGET(data, size);
  return 0;
}

#ifdef BLOOM_FUZZ_FIX_CHECKSUMS
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int) {
  size = LLVMFuzzerMutate(data, size, maxSize);
  fuzz::fixChunkChecksums(data, size);
  return size;
}
#endif
